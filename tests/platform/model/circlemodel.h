#pragma once

// A small model for the model window's tests: a particle going round a circle of
// radius R at the speed v, from (R, 0), for one turn (half a turn with `half` on),
// either way round. It has one parameter of each kind, three presets, and a scene
// that draws the circle to scale, so that a length on the drawing is known.

#include <physics/model.h>
#include <platform/model/scene.h>

#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QStringList>
#include <cmath>
#include <numbers>

namespace testkit {

class CircleModel : public physics::Model {
public:
    CircleModel() = default;

    QString id() const override { return QStringLiteral("cercle"); }

    QList<physics::Parameter> parameters() const override
    {
        physics::Parameter radius;
        radius.name = QStringLiteral("R");
        radius.label = QStringLiteral("Rayon R");
        radius.unit = QStringLiteral("m");
        radius.minimum = 0.01;
        radius.maximum = 1;
        radius.shownUnit = QStringLiteral("cm");
        radius.shownFactor = 0.01;
        radius.shownDecimals = 1;
        physics::Parameter speed;
        speed.name = QStringLiteral("v");
        speed.label = QStringLiteral("Vitesse v");
        speed.unit = QStringLiteral("m/s");
        speed.minimum = 1;
        speed.maximum = 20;
        speed.shownUnit = QStringLiteral("m/s");
        speed.shownDecimals = 1;
        physics::Parameter way;
        way.name = QStringLiteral("way");
        way.label = QStringLiteral("Sens");
        way.kind = physics::Parameter::Kind::Choice;
        way.choices = {QStringLiteral("direct"), QStringLiteral("indirect")};
        physics::Parameter half;
        half.name = QStringLiteral("half");
        half.label = QStringLiteral("Un demi-tour");
        half.kind = physics::Parameter::Kind::Switch;
        half.choices = {QStringLiteral("off"), QStringLiteral("on")};
        physics::Parameter marks;
        marks.name = QStringLiteral("marks");
        marks.label = QStringLiteral("Repères");
        marks.kind = physics::Parameter::Kind::List;
        marks.choices = {QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"),
                         QStringLiteral("270")};
        marks.maximum = 4;
        return {radius, speed, way, half, marks};
    }

    QList<physics::Preset> presets() const override
    {
        return {
            {QStringLiteral("small"),
             QStringLiteral("Petit cercle"),
             {{QStringLiteral("R"), QStringLiteral("10cm")},
              {QStringLiteral("v"), QStringLiteral("2")}},
             QStringLiteral("Quelle est la période ?"),
             {QStringLiteral("T")}},
            {QStringLiteral("large"),
             QStringLiteral("Grand cercle"),
             {{QStringLiteral("R"), QStringLiteral("1m")},
              {QStringLiteral("marks"), QStringLiteral("0,180")}},
             QStringLiteral("Quelle est la période ?"),
             {QStringLiteral("T")}},
            {QStringLiteral("half"),
             QStringLiteral("Demi-tour"),
             {{QStringLiteral("half"), QStringLiteral("on")}},
             QStringLiteral("Combien de temps dure le demi-tour ?"),
             {QStringLiteral("T")}},
        };
    }

    QString value(const QString& name) const override
    {
        if (name == QLatin1String("R"))
            return QString::number(m_radius);
        if (name == QLatin1String("v"))
            return QString::number(m_speed);
        if (name == QLatin1String("way"))
            return m_way;
        if (name == QLatin1String("half"))
            return m_half ? QStringLiteral("on") : QStringLiteral("off");
        if (name == QLatin1String("marks"))
            return m_marks.join(QLatin1Char(','));
        return {};
    }

    double number(const QString& name) const override
    {
        if (name == QLatin1String("R"))
            return m_radius;
        if (name == QLatin1String("v"))
            return m_speed;
        return 0;
    }

    bool set(const QString& name, const QString& text, QString* error) override
    {
        const auto fail = [error](const QString& why) {
            if (error != nullptr)
                *error = why;
            return false;
        };
        if (name == QLatin1String("R") || name == QLatin1String("v")) {
            QString digits = text;
            double factor = 1;
            if (name == QLatin1String("R")) {
                if (digits.endsWith(QLatin1String("cm"))) {
                    factor = 0.01;
                    digits.chop(2);
                } else if (digits.endsWith(QLatin1String("mm"))) {
                    factor = 0.001;
                    digits.chop(2);
                } else if (digits.endsWith(QLatin1Char('m'))) {
                    digits.chop(1);
                }
            } else if (digits.endsWith(QLatin1String("m/s"))) {
                digits.chop(3);
            }
            bool ok = false;
            const double value = digits.toDouble(&ok) * factor;
            if (!ok)
                return fail(QStringLiteral("valeur illisible « %1 »").arg(text));
            const double low = name == QLatin1String("R") ? 0.01 : 1;
            const double high = name == QLatin1String("R") ? 1 : 20;
            if (value < low - 1e-12 || value > high + 1e-12)
                return fail(QStringLiteral("%1 hors de l'intervalle").arg(name));
            (name == QLatin1String("R") ? m_radius : m_speed) = value;
            return true;
        }
        if (name == QLatin1String("way")) {
            if (text != QLatin1String("direct") && text != QLatin1String("indirect"))
                return fail(QStringLiteral("sens inconnu « %1 »").arg(text));
            m_way = text;
            return true;
        }
        if (name == QLatin1String("half")) {
            if (text != QLatin1String("on") && text != QLatin1String("off"))
                return fail(QStringLiteral("on ou off"));
            m_half = text == QLatin1String("on");
            return true;
        }
        if (name == QLatin1String("marks")) {
            const QStringList words = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (const QString& word : words) {
                if (!parameters().at(4).choices.contains(word))
                    return fail(QStringLiteral("repère inconnu « %1 »").arg(word));
            }
            m_marks = words;
            return true;
        }
        return fail(QStringLiteral("grandeur inconnue « %1 »").arg(name));
    }

    void reset() override
    {
        m_radius = 0.5;
        m_speed = 10;
        m_way = QStringLiteral("direct");
        m_half = false;
        m_marks = QStringList{QStringLiteral("0")};
    }

    void restart() override
    {
        m_steps = 0;
        ++m_restarts;
    }

    bool step() override
    {
        if (finished())
            return false;
        ++m_steps;
        return true;
    }

    double period() const { return 2 * std::numbers::pi * m_radius / m_speed; }
    int totalSteps() const
    {
        return static_cast<int>(std::ceil((m_half ? 0.5 : 1.0) * period() / timeStep()));
    }
    bool finished() const override { return m_steps >= totalSteps(); }
    double time() const override { return m_steps * timeStep(); }
    double timeStep() const override { return 1e-3; }

    // The particle's place after `step` steps, in metres.
    QPointF position(int step) const
    {
        const double sign = m_way == QLatin1String("direct") ? 1 : -1;
        const double angle = sign * m_speed * step * timeStep() / m_radius;
        return {m_radius * std::cos(angle), m_radius * std::sin(angle)};
    }
    int steps() const { return m_steps; }
    int restarts() const { return m_restarts; }
    double radius() const { return m_radius; }

    QList<physics::Readout> readouts() const override
    {
        physics::Readout period;
        period.name = QStringLiteral("T");
        period.label = QStringLiteral("Période T");
        period.value = this->period();
        period.unit = QStringLiteral("s");
        period.significant = 3;
        physics::Readout elapsed;
        elapsed.name = QStringLiteral("t");
        elapsed.label = QStringLiteral("Temps t");
        elapsed.value = time();
        elapsed.unit = QStringLiteral("s");
        elapsed.perRun = false;
        return {period, elapsed};
    }

    QList<physics::Column> columns() const override
    {
        return {{QStringLiteral("t"), QStringLiteral("s")},
                {QStringLiteral("x"), QStringLiteral("m")},
                {QStringLiteral("y"), QStringLiteral("m")}};
    }

    QList<QList<double>> rows() const override
    {
        QList<QList<double>> rows;
        for (int k = 0; k <= m_steps; ++k) {
            const QPointF at = position(k);
            rows.append({k * timeStep(), at.x(), at.y()});
        }
        return rows;
    }

private:
    double m_radius = 0.5;
    double m_speed = 10;
    QString m_way = QStringLiteral("direct");
    bool m_half = false;
    QStringList m_marks{QStringLiteral("0")};
    int m_steps = 0;
    int m_restarts = 0;
};

// The circle drawn to scale: the centre of the area is the circle's centre, and a
// metre is 40 % of the area's shorter side, y upwards.
class CircleScene : public platform::Scene {
public:
    explicit CircleScene(const CircleModel& model)
        : m_model(model)
    {
    }

    static QTransform transform(const QRectF& area)
    {
        const qreal scale = 0.4 * std::min(area.width(), area.height());
        QTransform t;
        t.translate(area.center().x(), area.center().y());
        t.scale(scale, -scale);
        return t;
    }

    void paintBackground(QPainter& painter, const QRectF& area,
                         const platform::SceneStyle& style) const override
    {
        const QTransform t = transform(area);
        painter.setPen(QPen(style.faint, style.line / 2));
        painter.drawLine(t.map(QPointF(-0.05, 0)), t.map(QPointF(0.05, 0)));
        painter.drawLine(t.map(QPointF(0, -0.05)), t.map(QPointF(0, 0.05)));
    }

    void paintTrace(QPainter& painter, const QRectF& area, const platform::SceneStyle& style,
                    int fromStep) const override
    {
        if (m_model.steps() <= fromStep)
            return;
        const QTransform t = transform(area);
        QPainterPath path(t.map(m_model.position(fromStep)));
        for (int k = fromStep + 1; k <= m_model.steps(); ++k)
            path.lineTo(t.map(m_model.position(k)));
        painter.setPen(
            QPen(style.particle(0), style.line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }

    void paintNow(QPainter& painter, const QRectF& area,
                  const platform::SceneStyle& style) const override
    {
        const QPointF at = transform(area).map(m_model.position(m_model.steps()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.ink);
        painter.drawEllipse(at, style.line * 2, style.line * 2);
    }

    QList<platform::ScenePanel> panels(const QRectF& area) const override
    {
        return {{area, transform(area)}};
    }

    int stepsPerTick() const override { return 5; }

private:
    const CircleModel& m_model;
};

} // namespace testkit
