#include "platform/app/app.h"

#include "platform/system/fonts.h"

#include "app/page.h"
#include "core/os.h"
#include "platform/drawing/fpmode.h"

#include "platform/classroom/optiontable.h"
#include "platform/system/outputfile.h"

#include <physics/csv.h>
#include <physics/model.h>

#include <QFile>
#include <QIcon>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// A text of the platform's in `language`, before the application object exists
// and so without installed translations: the translation is read from the
// resources directly.
QString translatedEarly(const QString& language, const char* source)
{
    if (language != sourceLanguage()) {
        QTranslator translator;
        if (translator.load(QStringLiteral("orvik_") + language, QStringLiteral(":/i18n"))) {
            QString text = translator.translate("platform::Classroom", source);
            if (!text.isEmpty())
                return text;
        }
    }
    return QString::fromUtf8(source);
}

const char* const kNoDisplay =
    QT_TRANSLATE_NOOP("platform::Classroom",
                      "%1 : aucun affichage où ouvrir une fenêtre (DISPLAY n'est pas "
                      "défini) ; lancez-le depuis une session de bureau, ou dans un "
                      "affichage virtuel : xvfb-run -a %1");
const char* const kDisplayUnreachable =
    QT_TRANSLATE_NOOP("platform::Classroom",
                      "%1 : l'affichage « %2 » ne répond pas ; lancez-le depuis une "
                      "session de bureau, ou dans un affichage virtuel : xvfb-run -a %1");

void printLine(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

// What the application object's start said, held back until it is known whether
// it started: the one line of a program that could not reach its display stands
// in for Qt's lines about it.
struct StartWatch {
    QtMessageHandler previous = nullptr;
    QString program;
    QString language;
    QString display;
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString message;
    };
    std::vector<Held> held;
};

StartWatch* watch = nullptr;

void holdStartMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // The platform plugin could not start. Where that is for want of its
        // display (X11's or Wayland's), no window can be opened: Qt would abort
        // after its lines, the program ends as without any display.
        const bool unreachable =
            std::any_of(watch->held.begin(), watch->held.end(), [](const StartWatch::Held& held) {
                return held.message.contains(QLatin1String("could not connect to display"))
                    || held.message.contains(QLatin1String("wl_display"));
            });
        if (unreachable) {
            printLine(translatedEarly(watch->language, kDisplayUnreachable)
                          .arg(watch->program, watch->display));
            std::_Exit(1);
        }
        // Any other failure (a platform that is not installed) goes Qt's way.
        const QtMessageHandler previous = watch->previous;
        qInstallMessageHandler(previous);
        for (const StartWatch::Held& held : watch->held) {
            const QMessageLogContext heldContext(nullptr, 0, nullptr, held.category.constData());
            qt_message_output(held.type, heldContext, held.message);
        }
        watch->held.clear();
        qt_message_output(type, context, message);
        return;
    }
    watch->held.push_back({type, QByteArray(context.category), message});
}

} // namespace

StartingApplication::StartingApplication(const char* program, const QString& language,
                                         const ApplicationArguments& arguments)
{
    static StartWatch instance;
    instance.program = QString::fromUtf8(program);
    instance.language = language;
    instance.display = arguments.display();
    instance.held.clear();
    watch = &instance;
    instance.previous = qInstallMessageHandler(holdStartMessages);
}

StartingApplication::~StartingApplication()
{
    if (watch == nullptr)
        return;
    // Started: what Qt said on the way goes out as it would have.
    qInstallMessageHandler(watch->previous);
    for (const StartWatch::Held& held : watch->held) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.message);
    }
    watch->held.clear();
    watch = nullptr;
}

bool haveDisplay()
{
    if (!os::kFreeDesktop)
        return true;
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

bool haveDisplay(int argc, char** argv)
{
    // A platform chosen on the command line is honoured as one chosen in the
    // environment: it may need no display at all (offscreen, vnc).
    for (int k = 1; k + 1 < argc; ++k) {
        if (std::strcmp(argv[k], "-platform") == 0 || std::strcmp(argv[k], "--platform") == 0)
            return true;
    }
    return haveDisplay();
}

ApplicationArguments::ApplicationArguments(int argc, char** argv)
    : m_argc(argc)
    , m_argv(argv, argv + argc)
{
    bool chosen = isSet("QT_QPA_PLATFORM");
    for (int k = 1; k < argc && !chosen; ++k)
        chosen = std::strcmp(argv[k], "-platform") == 0 || std::strcmp(argv[k], "--platform") == 0;
    // Only a free desktop has X11 and Wayland to choose between.
    if (os::kFreeDesktop && !chosen && isSet("DISPLAY")) {
        static char option[] = "-platform";
        static char xcb[] = "xcb";
        static char xcbThenWayland[] = "xcb;wayland";
        char* platform = isSet("WAYLAND_DISPLAY") ? xcbThenWayland : xcb;
        m_chosen = platform;
        // After the program's name, before its own arguments.
        const auto at = m_argv.begin() + std::min(argc, 1);
        m_argv.insert(at, {option, platform});
        m_argc += 2;
    }
    // Programs read their arguments up to argc; C's rule of a null after the last
    // is kept all the same.
    m_argv.push_back(nullptr);
}

int reportNoDisplay(const char* program, const QString& language)
{
    printLine(translatedEarly(language, kNoDisplay).arg(QString::fromUtf8(program)));
    return 1;
}

QString ApplicationArguments::display() const
{
    // The last -display given, else the environment's.
    for (int k = m_argc - 2; k >= 1; --k) {
        if (std::strcmp(m_argv[k], "-display") == 0 || std::strcmp(m_argv[k], "--display") == 0)
            return QString::fromLocal8Bit(m_argv[k + 1]);
    }
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (int k = 1; k + 1 < m_argc; ++k) {
        if (std::strcmp(m_argv[k], "-platform") == 0 || std::strcmp(m_argv[k], "--platform") == 0)
            platform = m_argv[k + 1];
    }
    if (platform.startsWith("wayland"))
        return isSet("WAYLAND_DISPLAY") ? QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY"))
                                        : QStringLiteral("wayland-0");
    if (isSet("DISPLAY"))
        return QString::fromLocal8Bit(qgetenv("DISPLAY"));
    return QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY"));
}

int takeCommandLine(int argc, char** argv, const char* program, ProgramKind kind,
                    ClassroomOptions* options, ProgramUsage (*usage)(),
                    std::unique_ptr<physics::Model> (*model)())
{
    // The program's facts are read after the translations are installed, in the
    // language they are printed in.
    const auto read = [&](const QStringList& given) {
        ProgramUsage facts = usage != nullptr ? usage() : ProgramUsage{};
        facts.model = model;
        return readCommandLine(given, QString::fromUtf8(program), kind, facts);
    };
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    CommandLine line = read(arguments);
    // What is printed here comes before the application object, which translations
    // need: where there is something to print in another language than French, a
    // short-lived core application carries them while the line is read again.
    if ((!line.output.isEmpty() || !line.error.isEmpty())
        && QCoreApplication::instance() == nullptr) {
        const QString language =
            languageFromName(languageOnCommandLine(arguments)).value_or(systemLanguage());
        if (language != sourceLanguage()) {
            static int coreArgc = 1;
            static char* coreArgv[] = {argv[0], nullptr};
            const QCoreApplication core(coreArgc, coreArgv);
            installLanguage(language);
            line = read(arguments);
        }
    }
    if (!line.output.isEmpty()) {
        std::fputs(line.output.toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
    }
    if (!line.error.isEmpty())
        std::fprintf(stderr, "%s\n", line.error.toLocal8Bit().constData());
    if (!line.proceed)
        return line.status;
    *options = line.options;
    return -1;
}

int runModelHeadless(std::unique_ptr<physics::Model> (*create)(), const ClassroomOptions& options,
                     const char* program, const QString& language)
{
    // A core application alone, for the translations of what may be said.
    static int coreArgc = 1;
    static char* coreArgv[] = {const_cast<char*>(program), nullptr};
    const QCoreApplication core(coreArgc, coreArgv);
    installLanguage(language);
    const QString name = QString::fromUtf8(program);
    const auto fail = [&name](const QString& why) {
        printLine(CommandLine::tr("%1 : %2").arg(name, why));
        return 2;
    };
    const std::unique_ptr<physics::Model> model = create();
    QString why;
    if (!applyModelOptions(*model, options, &why))
        return fail(why);
    while (model->step()) { }
    if (options.csv == QLatin1String("-")) {
        std::fputs(physics::runCsv(*model).constData(), stdout);
    } else if (!options.csv.isEmpty()) {
        // Whole or not at all: a run cut short by a full disk leaves the name as it was.
        OutputFile file(options.csv);
        const QByteArray data = physics::runCsv(*model);
        if (!file.open() || file.device()->write(data) != data.size() || !file.commit())
            return fail(CommandLine::tr("le fichier « %1 » n'a pas pu être écrit : %2")
                            .arg(shownValue(options.csv, -1), file.reason()));
    }
    if (options.readouts)
        std::fputs(physics::readoutsCsv(model->readouts()).constData(), stdout);
    std::fflush(stdout);
    return 0;
}

QString startLanguage(const ClassroomOptions& options)
{
    return options.language.isEmpty() ? systemLanguage() : options.language;
}

void attachPage(Classroom& classroom, Demonstration* demonstration, const QString& caption)
{
    page::attach(&classroom, demonstration, caption);
}

void prepareApplication(const QString& language, QtTexts qtTexts)
{
    page::prepare();
    installFontSubstitutes();
    // The programs speak French unless asked otherwise, and so do the platform's own
    // dialogs and messages.
    installLanguage(language, qtTexts);
    // A program with an icon of its own carries it as the resource MAINICON;
    // the others keep the desktop's default one.
    if (QFile::exists(QStringLiteral(":/MAINICON")))
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
}

} // namespace platform
