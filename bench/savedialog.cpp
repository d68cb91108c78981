// The memory Ctrl+S's dialog keeps, opened and closed again and again, against Qt's
// own file dialog opened and closed alike with nothing of the programs around it:
//   bench_savedialog CYCLES
// prints one row of a Markdown table per way of opening it: the bytes of the heap
// in use after a warm-up and after CYCLES more dialogs, and their growth per dialog.

#include "demos.h"

#include <platform/app/app.h>
#include <platform/classroom/classroom.h>
#include <platform/widgets/form.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>

namespace {

// The heap's bytes in use: unlike the resident size, it does not depend on what the
// allocator has kept from the system or given back.
double heapBytes()
{
    malloc_trim(0);
    return static_cast<double>(mallinfo2().uordblks);
}

// Opens a dialog through `open` and closes it as a user would: once it is shown and
// its list has been read.
void oneDialog(const std::function<void()>& open)
{
    QTimer close;
    close.setInterval(5);
    int seen = 0;
    QObject::connect(&close, &QTimer::timeout, &close, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        // A few turns of the loop, for the list's reading thread to report.
        if (++seen < 4)
            return;
        close.stop();
        dialog->reject();
    });
    close.start();
    open();
    // Back in the program's own loop, as between two presses of Ctrl+S: what the
    // dialog left to be deleted later goes now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double growth(const std::function<void()>& open, int cycles, double* warm, double* end)
{
    for (int k = 0; k < 20; ++k)
        oneDialog(open);
    *warm = heapBytes();
    for (int k = 0; k < cycles; ++k)
        oneDialog(open);
    *end = heapBytes();
    return (*end - *warm) / cycles;
}

} // namespace

int main(int argc, char** argv)
{
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 200;
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication application(argc, argv);
    platform::prepareApplication();
    std::unique_ptr<platform::Demonstration> demo = demos::create(QStringLiteral("spectrographe"));
    platform::Classroom classroom(demo->form(), platform::ProgramKind::Animation, demo.get());
    classroom.show({});
    if (!QTest::qWaitForWindowExposed(&demo->form()))
        return 1;

    struct Way {
        const char* name;
        std::function<void()> open;
    };
    const Way ways[] = {
        {"Ctrl+S's dialog", [&] { classroom.savePictureAs(); }},
        {"Qt's dialog alone, alike",
         [&] {
             QFileDialog dialog(&demo->form(), QStringLiteral("Enregistrer l'image"));
             dialog.setOption(QFileDialog::DontUseNativeDialog);
             dialog.setAcceptMode(QFileDialog::AcceptSave);
             dialog.setNameFilter(QStringLiteral("Images PNG (*.png)"));
             dialog.setDefaultSuffix(QStringLiteral("png"));
             dialog.setDirectory(QDir::homePath());
             dialog.selectFile(classroom.defaultPictureName());
             dialog.exec();
         }},
        {"QFileDialog::getSaveFileName",
         [&] {
             QFileDialog::getSaveFileName(&demo->form(), QStringLiteral("Enregistrer l'image"),
                                          QDir::home().filePath(classroom.defaultPictureName()),
                                          QStringLiteral("Images PNG (*.png)"), nullptr,
                                          QFileDialog::DontUseNativeDialog);
         }},
    };
    std::printf("| Dialog | cycles | heap after warm-up (KiB) | heap after (KiB) | growth per "
                "dialog (bytes) |\n|---|---|---|---|---|\n");
    for (const Way& way : ways) {
        double warm = 0;
        double end = 0;
        const double perDialog = growth(way.open, cycles, &warm, &end);
        std::printf("| %s | %d | %.0f | %.0f | %.0f |\n", way.name, cycles, warm / 1024, end / 1024,
                    perDialog);
        std::fflush(stdout);
    }
    return 0;
}
