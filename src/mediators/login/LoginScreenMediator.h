/*
 * Declares the login form and what an attempt carries from one callback to the next. The training
 * flag, the retry allowance and the line in use are members because a retry starts from a
 * callback, after login() has returned.
 */
#pragma once

#include "mediators/Mediator.h"
#include "vo/RegisterHotel.h"

/// Finds the chosen hotel's fastest line, and logs in over it.
class LoginScreenMediator : public Mediator, public QmlSingleton<LoginScreenMediator> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString username MEMBER m_username NOTIFY changed)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY changed)
    Q_PROPERTY(bool savePassword MEMBER m_savePassword NOTIFY changed)

public:
    using Mediator::Mediator;

    // findHotel() sets the hotel without a signal; the changed() that prefill() emits right after
    // it refreshes the title.
    QString title() const { return registerHotel ? registerHotel->descript.str() : "请选择酒店"; }

    Q_INVOKABLE void btnLogin_triggeredHandler() { login(false); }
    Q_INVOKABLE void btnTrain_triggeredHandler() { login(true); }
    Q_INVOKABLE void btnSwitchHotel_triggeredHandler() { leaveForHotelList(); }
    Q_INVOKABLE void btnRegisterHotel_triggeredHandler() { leaveForHotelList(); }
    Q_INVOKABLE void chkSavePwd_changeHander(bool isTicked);

    /// Keeps the id that a successful JSON reply carries.
    void uuidReplyHandler(const QByteArray& reply) const;

signals:
    void changed();
    void showHotelList();

private:
    void viewAdded() override;
    void viewRemoved() override;

    void findHotel();
    void useLine(const QString& line);
    // Calls then with the measured speed. A hotel must have been found before, since its url is
    // read without a check.
    void measureLines(const std::function<void(double speed)>& then);
    void prefill();
    void leaveForHotelList();

    void login(bool isTraining);
    bool check();
    void doLogin();
    void loginSuccessHandler(const amf::Value& detail);
    void loginFailedHandler(const Fault& detail);
    void showLoginFaultError(const QString& errorMsg);

    std::optional<RegisterHotel> registerHotel;
    // The single line in use, as opposed to the hotel's own url, which may list several.
    QString url;
    bool isLoginTrian = false;
    // Set by login() and used up by the first timeout that leads to a retry.
    bool m_mayRetry = false;
    QString m_username;
    QString m_password;
    bool m_savePassword = false;
};
