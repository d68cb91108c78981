#include "app/page.h"

#include "platform/classroom/classroom.h"
#include "platform/classroom/demonstration.h"
#include "platform/core/timer.h"
#include "platform/model/modelwindow.h"
#include "platform/widgets/form.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <emscripten.h>

// The page's side of these calls lives in the page's script (tools/web/page.js):
// Module.orvikPage, when the page defines it, is told what the program does.

// NOLINTBEGIN: Emscripten's macros hold JavaScript, which no C++ check can read.
EM_JS(void, orvik_page_shown, (const char* title), {
    const caption = UTF8ToString(title).trim();
    if (caption)
        document.title = caption;
    if (Module.orvikPage && Module.orvikPage.shown)
        Module.orvikPage.shown(caption);
});
// NOLINTEND

namespace platform::page {
namespace {

QPointer<Classroom> attached;
Demonstration* demonstration = nullptr;
QByteArray lastStatus;

// Where a user clicks to start the demonstration, on the page's screen.
QPoint startOnScreen(const Classroom& classroom, Demonstration& shown)
{
    const Spot spot = shown.startSpot();
    const QPoint inForm = spot.widget->mapTo(&shown.form(), spot.at);
    const QRect area = classroom.formArea();
    const qreal scale = classroom.scale();
    return {area.x() + static_cast<int>((inForm.x() + 0.5) * scale),
            area.y() + static_cast<int>((inForm.y() + 0.5) * scale)};
}

// A left click at the start spot, delivered to the window shown as the platform
// delivers a user's: the keyboard's way to do what a click there does.
bool clickStart(const Classroom& classroom, Demonstration& shown)
{
    QWidget* shownWindow = classroom.stage() != nullptr ? classroom.stage() : &shown.form();
    QWindow* window = shownWindow->window()->windowHandle();
    if (window == nullptr || !window->isVisible())
        return false;
    const QPoint global = startOnScreen(classroom, shown);
    const QPointF local = window->mapFromGlobal(global);
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
    return true;
}

} // namespace

void prepare()
{
    // Liberation Sans stands in for the layouts' "MS Sans Serif" and Arial, as on a
    // free desktop; a page offers no faces of its own to a program.
    for (const char* face :
         {":/web-fonts/LiberationSans-Regular.ttf", ":/web-fonts/LiberationSans-Bold.ttf",
          ":/web-fonts/LiberationSans-BoldItalic.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(face));
    // Drawn as on a free desktop: Qt's own style with its colours, and glyphs fitted
    // to the pixel rows, as the desktop's usual light hinting does.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
    // A steady caret: a blinking one would have the page drawn twice a second while
    // nothing else moves (the cyclotron's step counter holds the focus), which on a
    // tablet or a phone is battery spent for nothing.
    QApplication::setCursorFlashTime(0);
}

void attach(Classroom* classroom, Demonstration* shown, const QString& caption)
{
    attached = classroom;
    demonstration = shown;
    const QByteArray title = caption.toUtf8();
    // Once the loop has painted the window.
    QTimer::singleShot(0, classroom, [title] { orvik_page_shown(title.constData()); });
}

} // namespace platform::page

using platform::page::attached;

namespace {

// The model window, where the program has one and shows it now.
platform::ModelWindow* shownModel(platform::Classroom& classroom)
{
    if (!classroom.modelShown())
        return nullptr;
    return qobject_cast<platform::ModelWindow*>(classroom.modelWindow());
}

// What the page's buttons do on the model window in place of the demonstration.
int modelCommand(platform::ModelWindow& model, const QByteArray& command)
{
    if (command == "slower") {
        model.slower();
        return 1;
    }
    if (command == "faster") {
        model.faster();
        return 1;
    }
    if (command == "step")
        return model.step() ? 1 : 0;
    if (command == "start") {
        model.toggleRunning();
        return 1;
    }
    if (command == "save") {
        model.savePictureAs();
        return 1;
    }
    if (command == "copy") {
        model.copyPicture();
        return 1;
    }
    if (command == "csv") {
        model.exportCsvAs();
        return 1;
    }
    return 0;
}

QByteArray lastModelAnswer;

} // namespace

// What the page's buttons and its tests call. Each returns 1 when it acted.
extern "C" EMSCRIPTEN_KEEPALIVE int orvik_command(const char* name)
{
    if (attached.isNull() || name == nullptr)
        return 0;
    platform::Classroom& classroom = *attached;
    const QByteArray command(name);
    if (command == "fullscreen") {
        classroom.setFullScreen(!classroom.isFullScreen());
        return 1;
    }
    if (command == "help") {
        classroom.showHelp();
        return 1;
    }
    if (command == "model") {
        if (!classroom.hasModel())
            return 0;
        if (classroom.modelShown())
            classroom.showDemonstration();
        else
            classroom.showModel();
        return 1;
    }
    if (platform::ModelWindow* model = shownModel(classroom))
        return modelCommand(*model, command);
    if (platform::page::demonstration == nullptr)
        return 0;
    if (command == "slower") {
        classroom.slower();
        return 1;
    }
    if (command == "faster") {
        classroom.faster();
        return 1;
    }
    if (command == "step")
        return classroom.step() ? 1 : 0;
    if (command == "start")
        return platform::page::clickStart(classroom, *platform::page::demonstration) ? 1 : 0;
    if (command == "save") {
        classroom.savePictureAs();
        return 1;
    }
    if (command == "copy") {
        classroom.copyPicture();
        return 1;
    }
    return 0;
}

// The program's state, as JSON, for the page and its tests: where the window is
// drawn on the page, at which scale and pace, and whether the demonstration has
// been shown whole.
extern "C" EMSCRIPTEN_KEEPALIVE const char* orvik_status()
{
    QJsonObject status;
    status.insert(QStringLiteral("ready"), !attached.isNull());
    if (!attached.isNull()) {
        platform::Classroom& classroom = *attached;
        status.insert(QStringLiteral("scale"), classroom.scale());
        status.insert(QStringLiteral("fullScreen"), classroom.isFullScreen());
        const QRect area = classroom.formArea();
        status.insert(QStringLiteral("form"),
                      QJsonArray{area.x(), area.y(), area.width(), area.height()});
        if (platform::Demonstration* shown = platform::page::demonstration) {
            status.insert(QStringLiteral("pace"),
                          QString::fromLatin1(platform::paceWord(classroom.pace())));
            status.insert(QStringLiteral("complete"), shown->complete());
            status.insert(QStringLiteral("paused"), shown->paused());
            status.insert(QStringLiteral("state"), shown->state());
            // For the page's live description: whether the clock runs, whether the run
            // came to its end, and where it stands, in the program's language.
            status.insert(QStringLiteral("running"), shown->timer().enabled());
            status.insert(QStringLiteral("ended"), shown->runEnded());
            status.insert(QStringLiteral("progress"), shown->progress());
            // Where a user clicks to start it, on the screen.
            const QPoint start = platform::page::startOnScreen(classroom, *shown);
            status.insert(QStringLiteral("start"), QJsonArray{start.x(), start.y()});
        }
        status.insert(QStringLiteral("hasModel"), classroom.hasModel());
        status.insert(QStringLiteral("model"), classroom.modelShown());
        if (platform::ModelWindow* model = shownModel(classroom)) {
            // The model's run, for the live description: its readouts as shown (a
            // hidden answer as "?"), and its quantities as --set spells them.
            const physics::Model& physics = model->model();
            status.insert(QStringLiteral("pace"),
                          QString::fromLatin1(platform::paceWord(model->pace())));
            status.insert(QStringLiteral("running"), model->running());
            status.insert(QStringLiteral("paused"),
                          !model->running() && model->steps() > 0 && !physics.finished());
            status.insert(QStringLiteral("ended"), physics.finished());
            status.insert(QStringLiteral("complete"), physics.finished());
            status.insert(QStringLiteral("state"),
                          QStringLiteral("model t=%1").arg(physics.time()));
            QStringList values;
            QJsonObject quantities;
            for (const physics::Parameter& parameter : physics.parameters()) {
                const QString value = physics.value(parameter.name);
                quantities.insert(parameter.name, value);
                values.append(QStringLiteral("%1 = %2%3")
                                  .arg(parameter.label, value,
                                       parameter.unit.isEmpty()
                                           ? QString()
                                           : QStringLiteral(" ") + parameter.unit));
            }
            status.insert(QStringLiteral("quantities"), quantities);
            status.insert(QStringLiteral("progress"),
                          QStringLiteral("%1 ; %2").arg(
                              values.join(QStringLiteral(", ")),
                              model->summary().replace(QLatin1Char('\n'), QStringLiteral(", "))));
            const QRect area(model->mapToGlobal(QPoint(0, 0)), model->size());
            status.insert(QStringLiteral("modelArea"),
                          QJsonArray{area.x(), area.y(), area.width(), area.height()});
        }
        if (QWidget* help = classroom.helpWindow()) {
            status.insert(QStringLiteral("help"), help->isVisible());
            // Where the help is drawn on the page, for a finger to find its outside.
            if (help->isVisible()) {
                const QPoint corner = help->mapToGlobal(QPoint(0, 0));
                status.insert(QStringLiteral("helpArea"),
                              QJsonArray{corner.x(), corner.y(), help->width(), help->height()});
            }
        }
        if (const QLabel* notice = classroom.notice())
            status.insert(QStringLiteral("notice"), notice->isVisible());
    }
    platform::page::lastStatus = QJsonDocument(status).toJson(QJsonDocument::Compact);
    return platform::page::lastStatus.constData();
}

// Sets a quantity of the program's model, as a page's address names it (?model&B=1T):
// an empty answer once set, "unknown" for a name the model has no quantity of, else
// why the value was refused, in the program's language.
extern "C" EMSCRIPTEN_KEEPALIVE const char* orvik_model_set(const char* name, const char* value)
{
    lastModelAnswer = "unknown";
    if (attached.isNull() || name == nullptr || value == nullptr)
        return lastModelAnswer.constData();
    platform::Classroom& classroom = *attached;
    auto* model = qobject_cast<platform::ModelWindow*>(classroom.modelWindow());
    if (model == nullptr)
        return lastModelAnswer.constData();
    const QString asked = QString::fromUtf8(name);
    const QString text = QString::fromUtf8(value);
    if (asked.compare(QLatin1String("preset"), Qt::CaseInsensitive) == 0) {
        const bool chosen = model->choosePreset(text);
        lastModelAnswer = chosen ? QByteArray() : model->status().toUtf8();
        if (!chosen && lastModelAnswer.isEmpty())
            lastModelAnswer = "?";
        return lastModelAnswer.constData();
    }
    QString known;
    for (const physics::Parameter& parameter : model->model().parameters()) {
        if (parameter.name == asked) {
            known = parameter.name;
            break;
        }
        if (parameter.name.compare(asked, Qt::CaseInsensitive) == 0)
            known = parameter.name;
    }
    if (known.isEmpty())
        return lastModelAnswer.constData();
    const bool set = model->setValue(known, text);
    lastModelAnswer = set ? QByteArray() : model->status().toUtf8();
    if (!set && lastModelAnswer.isEmpty())
        lastModelAnswer = "?";
    return lastModelAnswer.constData();
}
