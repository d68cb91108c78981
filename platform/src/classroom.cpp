#include "platform/classroom.h"

#include "platform/demonstration.h"
#include "platform/form.h"
#include "platform/language.h"

#include <QApplication>
#include <QClipboard>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace platform {
namespace {

constexpr qreal kMinZoom = 1.0;
constexpr qreal kMaxZoom = 4.0;
constexpr int kNoticeMilliseconds = 1500;

// Qt's own command-line options, which the application object reads and removes;
// they are accepted here so that they reach it.
const char* const kQtValueOptions[] = {"platform",        "platformpluginpath",
                                       "platformtheme",   "plugin",
                                       "qwindowgeometry", "qwindowicon",
                                       "qwindowtitle",    "style",
                                       "stylesheet",      "display",
                                       "geometry",        "session"};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

std::optional<qreal> zoomFromText(QString text)
{
    // "1.5" as well as the French "1,5".
    text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < kMinZoom || value > kMaxZoom)
        return std::nullopt;
    return value;
}

} // namespace

// The window an enlarged form is shown in. The form is embedded whole, its controls
// and drawings painted through the view's scale; the view keeps the largest scale
// that fits it, and centres the form on a black ground.
class Stage : public QGraphicsView {
public:
    explicit Stage(Form& form)
        : m_form(form)
    {
        setScene(&m_scene);
        m_scene.setBackgroundBrush(Qt::black);
        setBackgroundBrush(Qt::black);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAlignment(Qt::AlignCenter);
        setRenderHint(QPainter::SmoothPixmapTransform, false);
        setRenderHint(QPainter::Antialiasing, false);
        setRenderHint(QPainter::TextAntialiasing, true);
        setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
        setWindowTitle(form.windowTitle());
        setWindowIcon(form.windowIcon());
        if (form.stayOnTop())
            setWindowFlag(Qt::WindowStaysOnTopHint);
    }

    ~Stage() override
    {
        release();
        setScene(nullptr);
    }

    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    void embed()
    {
        // The control that had the focus keeps it.
        QWidget* focus = m_form.focusWidget();
        // The stage is the program's window now: closing it ends the program, which
        // the form, shown inside it, would otherwise keep alive.
        m_quitOnClose = m_form.testAttribute(Qt::WA_QuitOnClose);
        m_form.setAttribute(Qt::WA_QuitOnClose, false);
        m_proxy = m_scene.addWidget(&m_form, Qt::Widget);
        m_proxy->setPos(0, 0);
        m_scene.setSceneRect(QRectF(QPointF(0, 0), QSizeF(m_form.size())));
        m_form.show();
        if (focus != nullptr)
            focus->setFocus();
        else
            m_form.setFocus();
        setFocus();
        fit();
    }

    void release()
    {
        if (m_proxy == nullptr)
            return;
        m_proxy->setWidget(nullptr);
        delete m_proxy;
        m_proxy = nullptr;
        m_form.setAttribute(Qt::WA_QuitOnClose, m_quitOnClose);
    }

    bool holdsForm() const { return m_proxy != nullptr; }

    // The largest scale at which the form fits, no larger than `limit`.
    void setLimit(qreal limit)
    {
        m_limit = limit;
        fit();
    }

    qreal scale() const { return m_scale; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QGraphicsView::resizeEvent(event);
        fit();
    }

    bool event(QEvent* event) override
    {
        // The form takes the place of the window: it becomes active with it.
        if (event->type() == QEvent::WindowActivate && holdsForm())
            m_form.ensureActivated();
        return QGraphicsView::event(event);
    }

    // A pointer on a device pixel stands on the logical pixel that holds that device
    // pixel, exactly as on the window shown as it is: the position is moved onto
    // that pixel's corner before the scene sees it.
    void mousePressEvent(QMouseEvent* event) override
    {
        snapped(event, [this](QMouseEvent* moved) { QGraphicsView::mousePressEvent(moved); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        snapped(event, [this](QMouseEvent* moved) { QGraphicsView::mouseReleaseEvent(moved); });
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        snapped(event, [this](QMouseEvent* moved) { QGraphicsView::mouseDoubleClickEvent(moved); });
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        snapped(event, [this](QMouseEvent* moved) { QGraphicsView::mouseMoveEvent(moved); });
    }

private:
    void fit()
    {
        if (m_form.width() <= 0 || m_form.height() <= 0)
            return;
        const QSize room = viewport()->size();
        qreal scale = std::min(static_cast<qreal>(room.width()) / m_form.width(),
                               static_cast<qreal>(room.height()) / m_form.height());
        scale = std::clamp(scale, 0.25, m_limit);
        if (scale != m_scale) {
            m_scale = scale;
            setTransform(QTransform::fromScale(scale, scale));
            m_form.setDrawingScale(scale);
        }
    }

    template <class Handler>
    void snapped(QMouseEvent* event, Handler handler)
    {
        // Positions are in the view's own pixels, of which a high-density screen has
        // several device pixels each way.
        const QTransform toScene = viewportTransform().inverted();
        const qreal half = 0.5 / devicePixelRatioF();
        const QPointF devicePixelCentre = event->position() + QPointF(half, half);
        const QPointF inScene = toScene.map(devicePixelCentre);
        const QPointF logical(std::floor(inScene.x()), std::floor(inScene.y()));
        const QPointF at = viewportTransform().map(logical);
        QMouseEvent moved(event->type(), at, event->scenePosition(), event->globalPosition(),
                          event->button(), event->buttons(), event->modifiers(),
                          event->pointingDevice());
        moved.setTimestamp(event->timestamp());
        handler(&moved);
        event->setAccepted(moved.isAccepted());
    }

    Form& m_form;
    QGraphicsScene m_scene;
    QGraphicsProxyWidget* m_proxy = nullptr;
    qreal m_limit = kMaxZoom;
    qreal m_scale = 0;
    bool m_quitOnClose = true;
};

std::optional<Pace> paceFromName(const QString& name)
{
    const QString word = name.trimmed().toLower();
    if (word == QLatin1String("slow") || word == QLatin1String("lente")
        || word == QLatin1String("lent"))
        return Pace::Slow;
    if (word == QLatin1String("normal") || word == QLatin1String("normale"))
        return Pace::Normal;
    if (word == QLatin1String("fast") || word == QLatin1String("rapide"))
        return Pace::Fast;
    return std::nullopt;
}

QString paceName(Pace pace)
{
    switch (pace) {
    case Pace::Slow:
        return Classroom::tr("lente (× 1/4)");
    case Pace::Fast:
        return Classroom::tr("rapide (× 2)");
    case Pace::Normal:
        break;
    }
    return Classroom::tr("normale");
}

QString keysHelp(ProgramKind kind)
{
    // One text per line, so that a translation aligns its own columns.
    QString text = Classroom::tr("Touches\n");
    text += Classroom::tr("  F11            plein écran, et retour\n");
    text += Classroom::tr("  Échap          quitter le plein écran\n");
    if (kind == ProgramKind::Animation) {
        text += Classroom::tr("  -   ou  F7     plus lent (vitesses : lente, normale, rapide)\n");
        text += Classroom::tr("  +   ou  F8     plus rapide\n");
        text += Classroom::tr("  Page suivante  une étape, quand l'animation est en pause\n");
        text += Classroom::tr("  Flèche droite  une étape aussi, sauf dans une zone de saisie\n");
        text += Classroom::tr("  Ctrl+C         copier l'image de la fenêtre\n");
        text += Classroom::tr("  Ctrl+S         enregistrer l'image de la fenêtre (PNG)\n");
    }
    text += Classroom::tr("  F1             cette aide\n");
    if (kind == ProgramKind::Animation) {
        text += QStringLiteral("\n");
        text += Classroom::tr("Dans la zone de saisie, - + et la flèche droite restent à la "
                              "saisie : F7, F8 et Page suivante\n"
                              "y servent toujours ; Ctrl+C y copie le texte choisi, s'il y en a "
                              "un.\n");
    }
    return text;
}

QString commandLineHelp(const QString& program, ProgramKind kind)
{
    QString text = Classroom::tr("Utilisation : %1 [options]\n").arg(program);
    text += QStringLiteral("\n");
    text += Classroom::tr("Options\n");
    text += Classroom::tr("  --zoom F              fenêtre F fois plus grande (de 1 à 4, 1.5 par "
                          "exemple)\n");
    text += Classroom::tr("  --fullscreen          en plein écran, pour le vidéoprojecteur\n");
    if (kind == ProgramKind::Animation)
        text += Classroom::tr("  --speed VITESSE       slow, normal ou fast : un quart, autant ou "
                              "deux fois plus d'étapes par seconde\n");
    text += Classroom::tr("  --lang LANGUE         la langue des textes : %1 (par défaut, celle "
                          "du système)\n")
                .arg(availableLanguages().join(QStringLiteral(", ")));
    text += Classroom::tr("  -h, --help            cette aide\n");
    text += Classroom::tr("  -v, --version         la version\n");
    text += QStringLiteral("\n");
    return text + keysHelp(kind);
}

CommandLine readCommandLine(const QStringList& arguments, const QString& program, ProgramKind kind)
{
    CommandLine result;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The parser reads the options; the help it could write is commandLineHelp()'s.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption zoom(QStringLiteral("zoom"), QString(), QStringLiteral("F"));
    const QCommandLineOption fullScreen(QStringLiteral("fullscreen"));
    const QCommandLineOption speed(QStringLiteral("speed"), QString(), QStringLiteral("VITESSE"));
    const QCommandLineOption language(QStringLiteral("lang"), QString(), QStringLiteral("LANGUE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(zoom);
    parser.addOption(fullScreen);
    parser.addOption(language);
    if (kind == ProgramKind::Animation)
        parser.addOption(speed);
    for (const char* name : kQtValueOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("x")));
    for (const char* name : kQtFlagOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    auto fail = [&](const QString& why) {
        result.proceed = false;
        result.status = 2;
        result.error =
            Classroom::tr("%1 : %2 (%1 --help donne la liste des options)").arg(program, why);
        return result;
    };

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString& name = unknown.constFirst();
            return fail(
                Classroom::tr("option inconnue « %1%2 »")
                    .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
        }
        // The only other failure: an option that needs a value given none, which
        // can only be the last argument (any other takes the next one as its value).
        const QString& last = arguments.constLast();
        for (const QCommandLineOption* option : {&zoom, &speed, &language}) {
            const QString name = QStringLiteral("--") + option->names().constFirst();
            if (last == name || last == name.mid(1))
                return fail(Classroom::tr("l'option %1 attend une valeur").arg(name));
        }
        return fail(parser.errorText());
    }
    if (parser.isSet(help)) {
        result.proceed = false;
        result.output = commandLineHelp(program, kind);
        return result;
    }
    if (parser.isSet(version)) {
        result.proceed = false;
        result.output = QStringLiteral("%1 %2\n").arg(program, programVersion());
        // A translation names its translator; French, the texts' own language, has
        // none to name.
        const QString credit = Classroom::tr("translator-credits",
                                             "the translation's language and its translator, "
                                             "printed by --version");
        if (credit != QLatin1String("translator-credits"))
            result.output += credit + QLatin1Char('\n');
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(Classroom::tr("argument inattendu « %1 »")
                        .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(zoom)) {
        const QStringList values = parser.values(zoom);
        const std::optional<qreal> value = zoomFromText(values.constLast());
        if (!value)
            return fail(Classroom::tr("zoom « %1 » impossible : un nombre de 1 à 4, comme 1.5")
                            .arg(values.constLast()));
        result.options.zoom = *value;
    }
    result.options.fullScreen = parser.isSet(fullScreen);
    if (parser.isSet(language)) {
        const QString value = parser.values(language).constLast();
        const QStringList known = availableLanguages();
        if (!known.contains(value))
            return fail(Classroom::tr("langue « %1 » inconnue : %2")
                            .arg(value, known.join(QStringLiteral(", "))));
        result.options.language = value;
    }
    if (kind == ProgramKind::Animation && parser.isSet(speed)) {
        const QString value = parser.values(speed).constLast();
        const std::optional<Pace> pace = paceFromName(value);
        if (!pace)
            return fail(Classroom::tr("vitesse « %1 » inconnue : slow, normal ou fast").arg(value));
        result.options.pace = *pace;
    }
    return result;
}

Classroom::Classroom(Form& form, ProgramKind kind, Demonstration* demonstration)
    : m_form(form)
    , m_kind(kind)
    , m_demonstration(demonstration)
{
    m_later = new QTimer(this);
    m_later->setSingleShot(true);
    m_later->setInterval(0);
    connect(m_later, &QTimer::timeout, this, [this] {
        const std::function<void()> action = std::exchange(m_pending, nullptr);
        if (action)
            action();
    });
    // Keys go to whichever widget has the focus, in the form or in the stage: they
    // are looked at on their way through the application.
    QApplication::instance()->installEventFilter(this);
}

void Classroom::runLater(std::function<void()> action)
{
    // What a key asks for that changes windows or opens a dialog waits until the
    // key's own delivery is over: the window that received it may go.
    m_pending = std::move(action);
    m_later->start();
}

Classroom::~Classroom()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
    // The form goes back to being a window of its own before the stage goes.
    if (m_stage)
        m_stage->release();
}

void Classroom::show(const ClassroomOptions& options)
{
    m_zoom = std::clamp(options.zoom, kMinZoom, kMaxZoom);
    if (options.pace != Pace::Normal)
        setPace(options.pace);
    if (options.fullScreen || m_zoom != 1.0)
        enlarge(options.fullScreen);
    else
        m_form.show();
}

bool Classroom::isFullScreen() const
{
    return m_stage && m_stage->isVisible() && m_stage->isFullScreen();
}

QWidget* Classroom::stage() const
{
    return m_stage && m_stage->holdsForm() ? m_stage.get() : nullptr;
}

qreal Classroom::scale() const
{
    return stage() ? m_stage->scale() : 1.0;
}

void Classroom::setFullScreen(bool on)
{
    if (on == isFullScreen())
        return;
    if (on)
        enlarge(true);
    else if (m_zoom != 1.0)
        enlarge(false);
    else
        restore();
}

void Classroom::enlarge(bool fullScreen)
{
    if (!stage()) {
        if (!m_stage)
            m_stage = std::make_unique<Stage>(m_form);
        m_formGeometry = m_form.geometry();
        // The form leaves the desktop for the stage; as any hiding of it, that
        // repaints it whole and its drawings go.
        if (m_form.isVisible())
            m_form.hide();
        m_stage->embed();
    }
    m_stage->setMinimumSize(0, 0);
    m_stage->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (fullScreen) {
        m_stage->setLimit(1000.0);
        if (QScreen* screen = m_form.screen())
            m_stage->setGeometry(screen->geometry());
        m_stage->showFullScreen();
    } else {
        // As large as asked; a window manager that keeps it smaller (a screen too
        // small for it) gets the largest scale that fits.
        const qreal zoom = m_zoom;
        const QSize size = m_form.size();
        m_stage->setLimit(zoom);
        const QSize enlarged(static_cast<int>(std::ceil(size.width() * zoom)),
                             static_cast<int>(std::ceil(size.height() * zoom)));
        m_stage->showNormal();
        m_stage->resize(enlarged);
        if (m_form.borderStyle() == Form::bsDialog)
            m_stage->setFixedSize(enlarged);
        if (QScreen* screen = m_form.screen()) {
            // Kept on the screen, where the form stood as far as possible.
            const QRect room = screen->availableGeometry();
            QRect frame(m_formGeometry.topLeft(), enlarged);
            frame.moveRight(std::min(frame.right(), room.right()));
            frame.moveBottom(std::min(frame.bottom(), room.bottom()));
            frame.moveLeft(std::max(frame.left(), room.left()));
            frame.moveTop(std::max(frame.top(), room.top()));
            m_stage->move(frame.topLeft());
        }
    }
    m_stage->raise();
    m_stage->activateWindow();
}

void Classroom::restore()
{
    if (!stage())
        return;
    m_stage->release();
    m_form.hide();
    m_form.setDrawingScale(1.0);
    // Back where it was on the desktop.
    m_form.setGeometry(m_formGeometry);
    m_form.show();
    m_form.raise();
    m_form.activateWindow();
    m_stage->hide();
}

void Classroom::setPace(Pace pace)
{
    m_pace = pace;
    for (Timer* timer : m_form.findChildren<Timer*>())
        timer->setPace(pace);
    if (m_demonstration)
        m_demonstration->timer().setPace(pace);
}

void Classroom::slower()
{
    const Pace pace = m_pace == Pace::Fast ? Pace::Normal : Pace::Slow;
    setPace(pace);
    showNotice(tr("Vitesse : %1").arg(paceName(pace)));
}

void Classroom::faster()
{
    const Pace pace = m_pace == Pace::Slow ? Pace::Normal : Pace::Fast;
    setPace(pace);
    showNotice(tr("Vitesse : %1").arg(paceName(pace)));
}

bool Classroom::step()
{
    if (m_demonstration == nullptr || !m_demonstration->paused())
        return false;
    return m_demonstration->timer().step();
}

void Classroom::showNotice(const QString& text)
{
    if (m_notice == nullptr) {
        // Over the window's controls and drawings, and transparent to the mouse; it
        // is no windowed control, so hiding it uncovers the drawings unharmed.
        m_notice = new QLabel(&m_form);
        m_notice->setObjectName(QStringLiteral("classroomNotice"));
        m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_notice->setFocusPolicy(Qt::NoFocus);
        m_notice->setAlignment(Qt::AlignCenter);
        m_notice->setStyleSheet(QStringLiteral("QLabel { background: rgba(0, 0, 0, 170); "
                                               "color: white; padding: 2px 8px; "
                                               "border-radius: 4px; }"));
        m_noticeTimer = new QTimer(this);
        m_noticeTimer->setSingleShot(true);
        connect(m_noticeTimer, &QTimer::timeout, m_notice, &QWidget::hide);
    }
    m_notice->setText(text);
    m_notice->adjustSize();
    m_notice->move((m_form.width() - m_notice->width()) / 2,
                   m_form.height() - m_notice->height() - 6);
    m_notice->show();
    m_notice->raise();
    m_noticeTimer->start(kNoticeMilliseconds);
}

QImage Classroom::picture() const
{
    const qreal scale = this->scale();
    const QSize size(static_cast<int>(std::ceil(m_form.width() * scale)),
                     static_cast<int>(std::ceil(m_form.height() * scale)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(m_form.palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.scale(scale, scale);
    m_form.render(&painter, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

void Classroom::copyPicture()
{
    QGuiApplication::clipboard()->setImage(picture());
}

bool Classroom::savePicture(const QString& path) const
{
    return picture().save(path, "PNG");
}

QString Classroom::defaultPictureName() const
{
    const QString program =
        m_demonstration ? m_demonstration->name() : QCoreApplication::applicationName();
    return QStringLiteral("%1-%2.png")
        .arg(program, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

void Classroom::savePictureAs()
{
    // The picture is taken now, before the dialog covers the window.
    const QImage shot = picture();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString path = QFileDialog::getSaveFileName(topWindow(), tr("Enregistrer l'image"),
                                                      QDir(folder).filePath(defaultPictureName()),
                                                      tr("Images PNG (*.png)"));
    if (path.isEmpty())
        return;
    const QString file = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
        ? path
        : path + QStringLiteral(".png");
    shot.save(file, "PNG");
}

QWidget* Classroom::topWindow() const
{
    return desktopWindow(&m_form);
}

void Classroom::showHelp()
{
    if (!m_help) {
        // A window of its own, which Escape closes and which does not keep the
        // program alive once its window is closed.
        m_help = std::make_unique<QDialog>();
        m_help->setObjectName(QStringLiteral("classroomHelp"));
        m_help->setAttribute(Qt::WA_QuitOnClose, false);
        m_help->setWindowTitle(tr("Aide : touches et options"));
        auto* layout = new QVBoxLayout(m_help.get());
        auto* text = new QLabel(m_help.get());
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        text->setFont(fixed);
        const QString program =
            m_demonstration ? m_demonstration->name() : QCoreApplication::applicationName();
        text->setText(commandLineHelp(program, m_kind).trimmed());
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(text);
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

bool Classroom::belongsHere(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr)
        return false;
    QWidget* top = widget->window();
    return top == &m_form || (m_stage && top == m_stage.get());
}

bool Classroom::focusTakes(const QKeyEvent* key) const
{
    // Only an edit box takes keys that the classroom also uses: characters, the
    // arrows, and Ctrl+C while it holds a selection. The picture button takes Space,
    // Enter and its letter, none of which the classroom uses.
    auto* edit = qobject_cast<QLineEdit*>(m_form.focusWidget());
    if (edit == nullptr || !edit->isVisible())
        return false;
    if (key->matches(QKeySequence::Copy))
        return edit->hasSelectedText();
    const int code = key->key();
    if (code == Qt::Key_Right || code == Qt::Key_Left)
        return true;
    return !key->text().isEmpty() && key->text().front().isPrint();
}

bool Classroom::handleKey(QKeyEvent* key)
{
    const int code = key->key();
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier || mods == Qt::ShiftModifier;

    if (code == Qt::Key_F11 && mods == Qt::NoModifier) {
        const bool on = !isFullScreen();
        runLater([this, on] { setFullScreen(on); });
        return true;
    }
    if (code == Qt::Key_Escape && mods == Qt::NoModifier && isFullScreen()) {
        runLater([this] { setFullScreen(false); });
        return true;
    }
    if (code == Qt::Key_F1 && mods == Qt::NoModifier) {
        runLater([this] { showHelp(); });
        return true;
    }
    if (m_kind != ProgramKind::Animation)
        return false;
    if (focusTakes(key))
        return false;
    if ((code == Qt::Key_Minus && plain) || (code == Qt::Key_F7 && mods == Qt::NoModifier)) {
        slower();
        return true;
    }
    if ((code == Qt::Key_Plus && plain) || (code == Qt::Key_F8 && mods == Qt::NoModifier)) {
        faster();
        return true;
    }
    if ((code == Qt::Key_PageDown || code == Qt::Key_Right) && mods == Qt::NoModifier) {
        step();
        return true;
    }
    if (code == Qt::Key_C && mods == Qt::ControlModifier) {
        copyPicture();
        return true;
    }
    if (code == Qt::Key_S && mods == Qt::ControlModifier) {
        runLater([this] { savePictureAs(); });
        return true;
    }
    return false;
}

bool Classroom::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && belongsHere(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key reaches the stage's view first and the embedded focus after it, or the
        // focused control first and its parents after it: one the classroom takes is
        // taken on its first delivery, and the others are judged alike each time.
        if (handleKey(key)) {
            key->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
