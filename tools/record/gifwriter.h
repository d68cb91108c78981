#pragma once

#include <QImage>
#include <QString>

class QIODevice;
struct GifFileType;

namespace record {

// Writes an animated GIF that loops forever, frame by frame as they come, to a
// device. Each frame after the first carries only the rectangle that changed, left
// in place over the frames before it, its unchanged pixels transparent, with a
// colour table of its own: the exact colours when 256 entries hold them, else a
// median-cut reduction.
class GifWriter {
public:
    explicit GifWriter(QIODevice* out);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // The first frame sets the size of the animation; the later ones must keep it.
    // `delay` is in hundredths of a second.
    bool addFrame(const QImage& frame, int delay);

    // Ends the file. Without any frame there is nothing to end, and it fails.
    bool finish();

    // Empty unless something failed.
    QString errorString() const { return m_error; }

private:
    bool begin(QSize size);
    bool fail(const QString& what, int code);
    static int write(GifFileType* gif, const unsigned char* bytes, int length);

    QIODevice* m_out;
    GifFileType* m_gif = nullptr;
    QImage m_previous;
    QString m_error;
};

} // namespace record
