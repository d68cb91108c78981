#include "Unit1.h"

#include "FilePath.h"

#include <platform/drawing/colors.h>
#include <platform/system/files.h>
#include <platform/system/process.h>

#include <functional>

namespace lanceval {
namespace {

// The dialog's filter: its name, then its patterns, as the dialog stores them.
#ifdef LANCEVAL_TUTORIAL_ONLY
const char* const kFilter =
    QT_TRANSLATE_NOOP("lanceval::TForm1", "chimie organique, structures|*.QUB;*.qub;");
#else
const char* const kFilter =
    QT_TRANSLATE_NOOP("lanceval::TForm1", "chimie organique, structures|*.QUB;*.qub;*.bat;*.BAT;");
#endif

// Where a batch start puts the window: its top edge 2 pixels below the screen's.
constexpr int kBatchStartTop = 2;

} // namespace

TForm1::TForm1(QWidget* parent)
    : platform::Form(parent)
    , OpenDialog1(new platform::OpenDialog(this))
{
    setupUi(this);
    setFontColor(platform::clWindowText());

    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setFilter(tr(kFilter));

    SpeedButton1->mouse.onClick = std::bind_front(&TForm1::SpeedButton1Click, this);
}

void TForm1::SpeedButton1Click(QObject*)
{
    // A cancelled dialog starts nothing: the user has changed their mind.
    if (!OpenDialog1->execute())
        return;

    const QString path = OpenDialog1->fileName();
    const lanceval::PathParts chosen = lanceval::splitPath(path);
    if constexpr (TutorialOnly) {
        StartTutorial(chosen);
    } else {
        // The extensions are compared exactly: ".Qub" or ".QUBX" start nothing.
        const QString& extension = chosen.extension;
        if (extension == QLatin1String(".qub") || extension == QLatin1String(".QUB"))
            StartTutorial(chosen);
        else if (extension == QLatin1String(".bat") || extension == QLatin1String(".BAT"))
            StartBatchFile(path);
    }
}

void TForm1::StartTutorial(const lanceval::PathParts& chosen)
{
    // The player's program-information file would keep the settings of an earlier
    // session; it goes before every start. It only exists on Windows.
    if (platform::windowsFileNames())
        platform::deleteFile(QStringLiteral("C:\\WINDOWS\\PIF\\QUB.PIF"));
    // The tutorial's name is the player's one argument, as it stands; whether the
    // player could be started is not the launcher's concern.
    platform::startProgram(lanceval::playerPath(chosen.folder), {chosen.name});
}

void TForm1::StartBatchFile(const QString& path)
{
    // The window makes room at the top of the screen whether or not the file ran.
    platform::startBatchFile(path);
    setOuterPos(QPoint(x(), kBatchStartTop));
}

} // namespace lanceval
