#include "platform/classroom.h"

#include "browser.h"

#include "platform/demonstration.h"
#include "platform/form.h"

#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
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

void Classroom::copyPicture()
{
    if (browser::active()) {
        browser::copyPicture(pngOf(picture()));
        return;
    }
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
    if (browser::active()) {
        // A page saves by offering a download, which the browser names and places.
        browser::offerDownload(pngOf(shot), defaultPictureName());
        return;
    }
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

} // namespace platform
