/*
 * Declares the pop-up that shows what the updater found and lets the user accept or cancel.
 */
#pragma once

#include "controllers/Beans.h"
#include "util/UpdateUtil.h"

/// Offers the update that a check has found.
class UpdateTip : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are opened by mediators")
    Q_PROPERTY(QString curVersionLable READ curVersionLable CONSTANT)
    Q_PROPERTY(QString latestVersionLabel READ latestVersionLabel CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(bool available READ available CONSTANT)

public:
    /// The updater's check has finished.
    static UpdateTip* show(const Beans& beans, std::shared_ptr<UpdateUtil> updater);

    UpdateTip(const Beans& beans, std::shared_ptr<UpdateUtil> updater);

    // These read the updater directly and are constant to QML, which isn't told of later changes;
    // hence the check must be over first.
    QString curVersionLable() const { return m_updater->curVersionLable; }
    QString latestVersionLabel() const { return m_updater->latestVersionLabel; }
    QString description() const { return m_updater->description; }
    bool available() const { return m_updater->available; }

    Q_INVOKABLE void updateHandler();
    Q_INVOKABLE void cancelHandler() { close(); }

private:
    Beans m_beans;
    // Shared, so that the updater outlives this pop-up when UpdateProgress takes over.
    std::shared_ptr<UpdateUtil> m_updater;
};
