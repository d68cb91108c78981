#include "app/page.h"

// A desktop program has no page around it: nothing to prepare or attach.

namespace platform::page {

void prepare() { }

void attach(Classroom* /*classroom*/, Demonstration* /*demonstration*/, const QString& /*caption*/)
{
}

} // namespace platform::page
