#pragma once

#include "DateSpinner.h"
#include "mediators/Showing.h"

/// The days from which and until which something is under repair, each at 00:00, and their two buttons.
class RepairPeriod : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A period belongs to a form's mediator")
    Q_PROPERTY(QString begText READ begText NOTIFY changed)
    Q_PROPERTY(QString endText READ endText NOTIFY changed)

public:
    explicit RepairPeriod(Showing& showing);

    /// From that day until the next.
    void reset(const QDateTime& start);
    /// Whether the period can be sent. If not, an error says why.
    bool check() const;

    QDateTime begDate() const { return m_begin.startOfDay(); }
    QDateTime endDate() const { return m_end.startOfDay(); }
    QString begText() const { return label(m_begin); }
    QString endText() const { return label(m_end); }

    /// Neither offers a day before the present start, so the start only ever moves forward.
    Q_INVOKABLE void begDate_triggererHandler();
    Q_INVOKABLE void endDate_triggererHandler();

signals:
    void changed();

private:
    static QString label(QDate day) { return day.toString(u"yyyy-M-d"); }

    void askForDay(const QString& title, const QDateTime& preset, void (RepairPeriod::*take)(QDate));
    void begDateSpinner_ok_triggeredHandler(QDate day);
    void endDateSpinner_ok_triggeredHandler(QDate day);

    Showing& m_showing;
    QDate m_begin;
    QDate m_end;
    QPointer<DateSpinner> dateSpinner;
};
