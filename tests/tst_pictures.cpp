// The window's picture through the classroom keys, on the programs' real windows:
// Ctrl+C's copy drawn sharp at the window's scale, Ctrl+S's dialog, the file it
// names written whole (or, when it cannot be, nothing left and a message saying
// why). CTest gives it an offscreen screen of 1920 x 1080
// (tests/common/offscreen-1920x1080.json), and runs it on an X server too.

#include "lesson.h"
#include "testkit.h"

#include <platform/classroom/classroom.h>
#include <platform/widgets/form.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

using platform::ClassroomOptions;
using testkit::differingPixels;
using testkit::Lesson;

namespace {

// Answers Ctrl+S's dialog as a user would: in `folder`, types `name` and presses
// Save; answers each question over it with `answer` and each message with OK,
// keeping their texts; and cancels the dialog should it still be there after that.
class SaveAnswers : public QObject {
public:
    SaveAnswers(QString folder, QString name, QMessageBox::StandardButton answer)
        : m_folder(std::move(folder))
        , m_name(std::move(name))
        , m_answer(answer)
    {
        connect(&m_poll, &QTimer::timeout, this, &SaveAnswers::poll);
        m_poll.start(20);
        // Buttons are clicked from a timer of their own: the dialog's questions open
        // nested loops, in which the poll must go on.
        m_clicker.setSingleShot(true);
        connect(&m_clicker, &QTimer::timeout, this, [this] {
            if (m_pending != nullptr)
                m_pending->click();
        });
    }

    // The texts of the message boxes met, and the windows they came over.
    QStringList messages;
    QList<QWidget*> owners;
    bool typed = false;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            owners << box->parentWidget();
            QAbstractButton* button = box->button(m_answer);
            if (button == nullptr)
                button = box->button(QMessageBox::Ok);
            if (button == nullptr) {
                box->reject();
                return;
            }
            click(button);
            // Polled again once the answer has been taken.
            m_poll.start(100);
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr || !dialog->isVisible())
            return;
        if (typed) {
            dialog->reject();
            return;
        }
        if (dialog->directory().absolutePath() != m_folder)
            dialog->setDirectory(m_folder);
        auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        dialog->activateWindow();
        if (box == nullptr || !dialog->isActiveWindow())
            return;
        box->setFocus();
        if (!box->hasFocus())
            return;
        box->setText(m_name);
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
        if (save == nullptr || !save->isEnabled())
            return;
        typed = true;
        click(save);
    }

    void click(QAbstractButton* button)
    {
        m_pending = button;
        m_clicker.start(0);
    }

    QString m_folder;
    QString m_name;
    QMessageBox::StandardButton m_answer;
    QTimer m_poll;
    QTimer m_clicker;
    QPointer<QAbstractButton> m_pending;
};

// The names in a folder, each with its first bytes: what a save left there.
QStringList folderContents(const QString& folder)
{
    QStringList found;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                   QDir::Name);
    for (const QFileInfo& entry : entries) {
        QFile file(entry.filePath());
        QByteArray head;
        if (entry.isFile() && file.open(QIODevice::ReadOnly))
            head = file.read(8);
        found << entry.fileName() + QStringLiteral(": ")
                + (head.startsWith("\x89PNG") ? QStringLiteral("PNG")
                                              : QString::fromLatin1(head.toPercentEncoding()));
    }
    return found;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void picturesAreSharp();
    void saveWritesTheNamedFile_data();
    void saveWritesTheNamedFile();
    void saveDialogSpeaksTheProgramsLanguage();
    void failedSaveSaysWhyAndLeavesNothing_data();
    void failedSaveSaysWhyAndLeavesNothing();
};

void TestPictures::picturesAreSharp()
{
    // The same moment of the run in a window shown as it is and one at scale 2.
    Lesson normal(QStringLiteral("cyclotron"));
    Lesson large(QStringLiteral("cyclotron"));
    QVERIFY(normal.open());
    ClassroomOptions options;
    options.zoom = 2;
    QVERIFY(large.open(options));
    for (Lesson* lesson : {&normal, &large}) {
        testkit::click(lesson->demo->startSpot());
        testkit::ticks(&lesson->demo->timer(), 30);
    }
    QApplication::processEvents();

    const QImage small = normal.classroom.picture();
    QCOMPARE(small.size(), normal.demo->form().size());
    QCOMPARE(differingPixels(small, testkit::screen(&normal.demo->form())), 0);

    // Ctrl+C: the clipboard holds the window as the stage draws it at scale 2.
    QGuiApplication::clipboard()->clear();
    large.key(Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), large.demo->form().size() * 2);
    auto* stage = qobject_cast<QGraphicsView*>(large.classroom.stage());
    const QRect onStage = stage->viewportTransform()
                              .mapRect(QRectF(QPointF(0, 0), QSizeF(large.demo->form().size())))
                              .toRect();
    const QImage drawn = stage->viewport()->grab(onStage).toImage();
    const int total = copied.width() * copied.height();
    QVERIFY2(differingPixels(copied, drawn) < total / 200,
             qPrintable(QStringLiteral("%1 of %2 pixels differ from the window drawn at scale 2")
                            .arg(differingPixels(copied, drawn))
                            .arg(total)));

    // It is no enlargement of the small picture: text, dots and outlines are drawn
    // at the larger resolution. An enlarged picture is made of 2 x 2 blocks of one
    // colour; a sharp one has many blocks whose pixels differ, along every edge.
    auto mixedBlocks = [](const QImage& picture) {
        const QImage image = picture.convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y + 1 < image.height(); y += 2)
            for (int x = 0; x + 1 < image.width(); x += 2) {
                const QRgb c = image.pixel(x, y);
                if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c
                    || image.pixel(x + 1, y + 1) != c)
                    ++n;
            }
        return n;
    };
    const QImage enlarged =
        small.scaled(small.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QCOMPARE(mixedBlocks(enlarged), 0);
    QVERIFY2(mixedBlocks(copied) > 500, qPrintable(QString::number(mixedBlocks(copied))));
    // The red dots and lines of the trace too, drawn at twice the resolution.
    QVERIFY2(mixedBlocks(large.demo->trace().image()) > 100,
             qPrintable(QString::number(mixedBlocks(large.demo->trace().image()))));

    // Ctrl+S: the save dialog offers the program's name and the time, and the PNG
    // holds the same picture.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString offered;
    QString path;
    QTimer answer;
    answer.setInterval(50);
    connect(&answer, &QTimer::timeout, &answer, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        answer.stop();
        // The name offered, in a folder of the test's own.
        offered = dialog->selectedFiles().value(0);
        path = folder.filePath(QFileInfo(offered).fileName());
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    answer.start();
    large.key(Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!path.isEmpty() && QFile::exists(path), 10000);
    QVERIFY2(QFileInfo(offered).fileName().startsWith(QStringLiteral("cyclotron-")),
             qPrintable(offered));
    QVERIFY(offered.endsWith(QStringLiteral(".png")));
    QImage saved(path, "PNG");
    QCOMPARE(saved.size(), copied.size());
    QCOMPARE(differingPixels(saved, copied), 0);
    // Neither drew anything on the window.
    QVERIFY(large.classroom.notice() == nullptr);
}

void TestPictures::saveWritesTheNamedFile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("a name without .png")
        << "notes" << QStringList{} << true << "" << QStringList{"notes.png: PNG"};
    QTest::newRow("it replaces notes.png, after asking about notes.png")
        << "notes" << QStringList{"notes.png"} << true << "notes.png"
        << QStringList{"notes.png: PNG"};
    QTest::newRow("notes.png kept when the answer is no")
        << "notes" << QStringList{"notes.png"} << false << "notes.png"
        << QStringList{"notes.png: old"};
    QTest::newRow("a file data does not stand in the way of data.png")
        << "data" << QStringList{"data"} << true << "" << QStringList{"data: old", "data.png: PNG"};
    QTest::newRow("quotes are a part of the name")
        << "élève \"guillemets\" ç.png" << QStringList{"guillemets.png"} << true << ""
        << QStringList{"guillemets.png: old", "élève \"guillemets\" ç.png: PNG"};
    QTest::newRow("quotes, no suffix, an existing file")
        << "dit \"oui\"" << QStringList{"dit \"oui\".png"} << true << "dit \"oui\".png"
        << QStringList{"dit \"oui\".png: PNG"};
}

void TestPictures::saveWritesTheNamedFile()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, existing);
    QFETCH(bool, replace);
    QFETCH(QString, asked);
    QFETCH(QStringList, after);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString& name : existing) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    Lesson lesson(QStringLiteral("spectrographe"));
    QVERIFY(lesson.open());
    testkit::click(lesson.demo->startSpot());
    testkit::ticks(&lesson.demo->timer(), 20);

    SaveAnswers answers(folder.path(), typed, replace ? QMessageBox::Yes : QMessageBox::No);
    lesson.key(Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(answers.typed, 10000);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    // Asked about the file that is really written, and only then.
    if (asked.isEmpty()) {
        QCOMPARE(answers.messages, QStringList());
    } else {
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.constFirst().contains(asked),
                 qPrintable(answers.messages.constFirst()));
    }
    QCOMPARE(folderContents(folder.path()), after);
    // What is written is what Ctrl+C copies.
    for (const QString& entry : after) {
        if (!entry.endsWith(QLatin1String(": PNG")))
            continue;
        const QImage saved(folder.filePath(entry.chopped(5)), "PNG");
        QCOMPARE(differingPixels(saved, lesson.classroom.picture()), 0);
    }
}

void TestPictures::saveDialogSpeaksTheProgramsLanguage()
{
    // A German locale, and the program in French: the dialog's list names a PNG
    // file's type in French too, as its buttons are.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    auto pngType = [](const QLocale& locale) {
        QLocale::setDefault(locale);
        return QMimeDatabase().mimeTypeForName(QStringLiteral("image/png")).comment();
    };
    const QString inFrench = pngType(french);
    if (pngType(german) == inFrench)
        QSKIP("the MIME database names PNG files alike in French and German here");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(folder.filePath(QStringLiteral("a.png"))));
    Lesson lesson(QStringLiteral("globerond"));
    QVERIFY(lesson.open());
    QString shown;
    QTimer look;
    connect(&look, &QTimer::timeout, &look, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        if (dialog->directory().absolutePath() != folder.path())
            dialog->setDirectory(folder.path());
        auto* model = dialog->findChild<QFileSystemModel*>();
        if (model == nullptr)
            return;
        const QModelIndex file = model->index(folder.filePath(QStringLiteral("a.png")));
        if (!file.isValid() || model->type(file).isEmpty())
            return;
        shown = model->type(file);
        look.stop();
        dialog->reject();
    });
    look.start(20);
    lesson.key(Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty() && QApplication::activeModalWidget() == nullptr,
                             10000);
    // The locale is the session's again once the dialog is closed.
    QCOMPARE(QLocale(), german);
    QCOMPARE(shown, inFrench);
}

void TestPictures::failedSaveSaysWhyAndLeavesNothing_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("error");
    QTest::newRow("under a file") << "file/picture.png" << ENOTDIR;
    QTest::newRow("in a missing folder") << "missing/picture.png" << ENOENT;
    QTest::newRow("in a read-only folder") << "read-only/picture.png" << EACCES;
    QTest::newRow("onto a full disk, over a file") << "picture.png" << EFBIG;
}

void TestPictures::failedSaveSaysWhyAndLeavesNothing()
{
    QFETCH(QString, place);
    QFETCH(int, error);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    {
        QFile file(top.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QFile old(top.filePath(QStringLiteral("picture.png")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    const QString readOnly = top.filePath(QStringLiteral("read-only"));
    QVERIFY(QDir().mkdir(readOnly));
    QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    if (error == EACCES && QFileInfo(readOnly).isWritable())
        QSKIP("the test's user writes into a read-only folder (root)");
    const QStringList before = folderContents(top.path());

    Lesson lesson(QStringLiteral("orbites"));
    ClassroomOptions options;
    options.zoom = 1.5;
    QVERIFY(lesson.open(options));
    const QFileInfo path(top.filePath(place));
    SaveAnswers answers(top.path(), place, QMessageBox::Yes);

#ifdef Q_OS_LINUX
    // A full disk: no write past the first bytes of any file, the signal that would
    // end the program ignored, as a program handling the failure has it.
    rlimit saved{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
    auto* const previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (error == EFBIG) {
        const rlimit tiny{rlim_t(100), saved.rlim_max};
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &tiny) == 0);
    }
#else
    if (error == EFBIG)
        QSKIP("no full disk to be had here");
#endif
    lesson.key(Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(answers.typed, 10000);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
#ifdef Q_OS_LINUX
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
#endif

    // One message (after the question whether to replace the file there), over the
    // program's window, naming the file and the system's reason.
    QCOMPARE(answers.messages.size(), QFileInfo::exists(path.filePath()) ? 2 : 1);
    const QString message = answers.messages.constLast();
    QVERIFY2(message.contains(path.absoluteFilePath())
                 && message.contains(QString::fromLocal8Bit(std::strerror(error))),
             qPrintable(message));
    QCOMPARE(answers.owners.constLast(), lesson.window());
    // Nothing new, nothing cut: the folder is as it was.
    QCOMPARE(folderContents(top.path()), before);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
