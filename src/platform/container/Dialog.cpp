#include "Dialog.h"

Dialog::Dialog(QString view, QString title, Buttons buttons)
    : PopUp(std::move(view))
    , m_title(std::move(title))
    , m_buttons(std::move(buttons))
{}

QStringList Dialog::labels() const
{
    QStringList labels;
    for (const Button& button : m_buttons)
        labels.append(button.label);
    return labels;
}

void Dialog::trigger(int index)
{
    closeAndRun(m_buttons.value(index).triggered);
}

Alert::Alert(QString text, QString title, Buttons buttons)
    : Dialog("AlertView", std::move(title), std::move(buttons))
    , m_text(std::move(text))
{}

PickerList::PickerList(QString title, Buttons entries, int selectedIndex)
    : Dialog("PickerListView", std::move(title), std::move(entries))
    , m_selectedIndex(selectedIndex)
{}

void PickerList::dismiss()
{
    closeAndRun([this] { emit dismissed(); });
}
