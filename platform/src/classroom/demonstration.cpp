#include "platform/classroom/demonstration.h"

#include "platform/widgets/form.h"

namespace platform {

Demonstration::~Demonstration() = default;

QWidget& Demonstration::surface()
{
    return form();
}

Canvas& Demonstration::canvas()
{
    return *form().canvas();
}

TraceLayer& Demonstration::trace()
{
    return form().trace();
}

} // namespace platform
