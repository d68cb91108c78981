#include "platform/classroom/classroom.h"

#include "system/browser.h"

#include "platform/classroom/demonstration.h"
#include "platform/system/language.h"
#include "platform/system/outputfile.h"
#include "platform/widgets/form.h"

#include "system/singlefiledialog.h"

#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QStandardPaths>
#include <cmath>

namespace platform {

// The window's picture: for the clipboard, or a PNG file for a slide.

namespace {

QByteArray pngOf(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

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

void copyPicture(const QImage& image)
{
    if (browser::active()) {
        browser::copyPicture(pngOf(image));
        return;
    }
    QGuiApplication::clipboard()->setImage(image);
}

void Classroom::copyPicture()
{
    platform::copyPicture(picture());
}

bool Classroom::savePicture(const QString& path, QString* reason) const
{
    return writePicture(picture(), path, reason);
}

bool writePicture(const QImage& image, const QString& path, QString* reason)
{
    // Made whole in memory first: the PNG library, failing half-way, would print
    // its own message and leave a part of the picture.
    QByteArray png;
    QBuffer bytes(&png);
    if (!bytes.open(QIODevice::WriteOnly) || !image.save(&bytes, "PNG")) {
        if (reason != nullptr)
            *reason = Classroom::tr("l'image n'a pas pu être faite");
        return false;
    }
    return writeFile(png, path, reason);
}

bool writeFile(const QByteArray& bytes, const QString& path, QString* reason)
{
    // Written under a temporary name that takes the chosen one only once the file
    // is whole on the disk: a failure leaves nothing new under that name.
    OutputFile file(path);
    if (file.open() && file.device()->write(bytes) == bytes.size() && file.commit())
        return true;
    if (reason != nullptr)
        *reason = file.reason().isEmpty() ? file.device()->errorString() : file.reason();
    file.discard();
    return false;
}

QString Classroom::defaultPictureName() const
{
    const QString program =
        m_demonstration ? m_demonstration->name() : QCoreApplication::applicationName();
    return QStringLiteral("%1-%2.png")
        .arg(program, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

FileOffer pictureOffer(const QImage& image, const QString& name)
{
    FileOffer offer;
    offer.dialogName = QStringLiteral("classroomSave");
    offer.title = Classroom::tr("Enregistrer l'image");
    offer.filter = Classroom::tr("Images PNG (*.png)");
    offer.suffix = QStringLiteral("png");
    offer.name = name;
    offer.folder = QStandardPaths::PicturesLocation;
    offer.failure = Classroom::tr("L'image n'a pas été enregistrée dans « %1 » :\n%2");
    offer.contents = [image] { return pngOf(image); };
    offer.write = [image](const QString& path, QString* reason) {
        return writePicture(image, path, reason);
    };
    return offer;
}

void Classroom::savePictureAs()
{
    // The picture is taken now, before the dialog covers the window.
    saveThroughDialog(topWindow(), pictureOffer(picture(), defaultPictureName()));
}

void saveThroughDialog(QWidget* owner, const FileOffer& offer)
{
    if (browser::active()) {
        // A page saves by offering a download, which the browser names and places.
        browser::offerDownload(offer.contents(), offer.name);
        return;
    }
    QString folder = QStandardPaths::writableLocation(offer.folder);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    SingleFileDialog dialog(owner, offer.title);
    dialog.setObjectName(offer.dialogName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(offer.filter);
    // A name typed without a suffix is the name with the suffix: the dialog asks
    // about replacing that file, the one written.
    dialog.setDefaultSuffix(offer.suffix);
    dialog.setDirectory(folder);
    dialog.selectFile(offer.name);
    dialog.takeNamesLiterally();
    // The dialog names the files' types (its Type column) in the language of the
    // default locale, Qt's own texts in the program's: while it is open, the
    // default locale is the program's language too.
    const QLocale locale;
    QLocale::setDefault(QLocale(installedLanguage()));
    const int answer = dialog.exec();
    QLocale::setDefault(locale);
    if (answer != QDialog::Accepted)
        return;
    QString path = dialog.literalChoice();
    if (path.isEmpty())
        path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return;
    QString reason;
    if (!offer.write(path, &reason))
        QMessageBox::warning(owner, offer.title,
                             offer.failure.arg(QDir::toNativeSeparators(path), reason));
}

} // namespace platform
