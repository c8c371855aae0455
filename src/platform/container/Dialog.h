#pragma once

#include "PopUp.h"

/// A pop-up with a title and choices, any of which closes it.
class Dialog : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are opened by mediators")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)

public:
    struct Button {
        QString label;
        std::function<void()> triggered;
    };
    using Buttons = QList<Button>;

    Dialog(QString view, QString title, Buttons buttons);

    QStringList labels() const;
    Q_INVOKABLE void trigger(int index);

private:
    QString m_title;
    Buttons m_buttons;
};

class Alert : public Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are opened by mediators")
    Q_PROPERTY(QString text MEMBER m_text CONSTANT)

public:
    Alert(QString text, QString title, Buttons buttons);

private:
    QString m_text;
};

/// A list to pick from, at the foot of the screen. A tap beside it closes it without a pick.
class PickerList : public Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are opened by mediators")
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex CONSTANT)

public:
    PickerList(QString title, Buttons entries, int selectedIndex = -1);

    Q_INVOKABLE void dismiss();

signals:
    void dismissed();

private:
    int m_selectedIndex;
};
