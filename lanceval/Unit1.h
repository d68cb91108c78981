#pragma once

#include "ui_Unit1.h"

#include <platform/system/opendialog.h>
#include <platform/widgets/form.h>

namespace lanceval {

struct PathParts;

// The launcher of the organic-chemistry tutorials: one button that opens a file
// dialog and starts what was chosen. A tutorial (".QUB" or ".qub") is handed to the
// tutorial player QUB that lies beside it. The full launcher also starts batch
// files (".bat" or ".BAT") and moves its window to the top of the screen; the
// tutorial-only launcher hands whatever was chosen to the player. Which of the two
// this is is decided when the program is built.
class TForm1 : public platform::Form, public Ui::TForm1 {
    Q_OBJECT

public:
#ifdef LANCEVAL_TUTORIAL_ONLY
    static constexpr bool TutorialOnly = true;
#else
    static constexpr bool TutorialOnly = false;
#endif

    explicit TForm1(QWidget* parent = nullptr);

    platform::OpenDialog* OpenDialog1;

    void SpeedButton1Click(QObject* Sender);

private:
    void StartTutorial(const PathParts& chosen);
    void StartBatchFile(const QString& path);
};

} // namespace lanceval
