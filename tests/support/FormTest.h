#pragma once

#include "AppTest.h"
#include "constant/MainView.h"
#include "events/ActionEvent.h"

/// Fills in the repair and temporary-state forms.
class FormTest : public AppTest {
protected:
    static QDateTime march(int day, QTime time = {0, 0}) { return {QDate(2024, 3, day), time}; }

    /// As the board does for its selection.
    void openForRooms(const QString& screenId, const QString& roomStr)
    {
        beans().theModel.roomStr = roomStr;
        beans().theModel.screenVector << MainView::HOME << screenId;
        beans().dispatcher.dispatch(ActionEvent::SHOW_SUBVIEW_ACTION);
        settle();
    }

    void pick(const QString& field, const QString& entry)
    {
        tap(field);
        tap("popUp/" + entry);
    }

    /// Moves a date by that many days on its spinner.
    void moveDate(const QString& button, int days, const QString& closeWith = "确定")
    {
        tap(button);
        for (int i = 0; i < std::abs(days); ++i)
            tap(days > 0 ? "dayStepper/nexButton" : "dayStepper/preButton");
        tap("DateSpinner/" + closeWith);
    }

    QString period() const { return text("begDateButton") + " " + text("endDateButton"); }

    /// Submits a form that asks first, and gives its question.
    QString submitAndConfirm()
    {
        tap("btnOK");
        return answer();
    }
};
