#include "demos.h"

#include "cyclotron/Driver.h"
#include "globerond/Driver.h"
#include "orbites/Driver.h"
#include "spectrographe/Driver.h"

#include <platform/app/app.h>

#include <array>

namespace demos {
namespace {

struct Entry {
    const char* name;
    std::unique_ptr<platform::Demonstration> (*create)();
    void (*attachModel)(platform::Classroom&);
};

template <class Driver>
void attach(platform::Classroom& classroom)
{
    platform::attachModel<Driver>(classroom, {});
}

constexpr std::array<Entry, 4> kPrograms{{
    {"globerond", globerond::createDemonstration, attach<globerond::Driver>},
    {"orbites", orbites::createDemonstration, attach<orbites::Driver>},
    {"spectrographe", spectrographe::createDemonstration, attach<spectrographe::Driver>},
    {"cyclotron", cyclotron::createDemonstration, attach<cyclotron::Driver>},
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

bool attachModel(const QString& program, platform::Classroom& classroom)
{
    for (const Entry& entry : kPrograms) {
        if (program == QLatin1String(entry.name)) {
            entry.attachModel(classroom);
            return true;
        }
    }
    return false;
}

} // namespace demos
