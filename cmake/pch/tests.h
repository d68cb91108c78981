// What the widget layer's targets precompile, and Qt Test, for the tests and the
// tools that send events the way the tests do.
#include "widgets.h"

#include <QTest>
