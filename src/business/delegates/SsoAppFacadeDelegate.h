#pragma once

#include "Delegate.h"

/// Logs in: a form post to the login centre brings a token, and the token brings the login record.
/// A failure of the first step reaches the fault callback as a ready text in `faultString`.
class SsoAppFacadeDelegate : public Delegate {
public:
    SsoAppFacadeDelegate(ResultCallback result, FaultCallback fault);

    /// Goes out although the session is invalid, and ends whatever login came before.
    void loginApp(const Text& appCode, const Text& usercode, const Text& password,
                  const Text& hotelOrHotelGroupCode, const Text& loginType, const Text& clientType = "");

private:
    void loginCenter(const Text& userCode, const Text& password) const;
    void loginComplete(const QString& reply) const;
    void loginAppById() const;

    Text _appCode;
    Text _hotelOrHotelGroupCode;
    Text _loginType;
    Text _clientType;
};
