#include "demos.h"

#include "cyclotron/Driver.h"
#include "globerond/Driver.h"
#include "orbites/Driver.h"
#include "spectrographe/Driver.h"

#include <array>

namespace demos {
namespace {

struct Entry {
    const char* name;
    std::unique_ptr<platform::Demonstration> (*create)();
};

constexpr std::array<Entry, 4> kPrograms{{
    {"globerond", globerond::createDemonstration},
    {"orbites", orbites::createDemonstration},
    {"spectrographe", spectrographe::createDemonstration},
    {"cyclotron", cyclotron::createDemonstration},
}};

} // namespace

QStringList names()
{
    QStringList found;
    for (const Entry& entry : kPrograms)
        found << QString::fromLatin1(entry.name);
    return found;
}

std::unique_ptr<platform::Demonstration> create(const QString& program)
{
    for (const Entry& entry : kPrograms) {
        if (program == QLatin1String(entry.name))
            return entry.create();
    }
    return nullptr;
}

} // namespace demos
