#pragma once

#include "business/delegates/Delegate.h"
#include "controllers/Beans.h"

/// Takes a user who has just logged in to the main view, loading the hotel's data on the way.
/// Copies of the command live on in the callbacks of its calls.
class LoginCommand {
public:
    explicit LoginCommand(const Beans& beans);

    void execute() const;

private:
    using Step = void (LoginCommand::*)(const amf::Value&) const;

    // The chain: each step is taken when the one before it has been answered.
    bool isHotelLoaded() const;
    void probeGeneration() const;
    void loadSchemeOption(bool isNewService) const;
    void schemeOptionArrived(const amf::Value& reply) const;
    void schemeArrived(const amf::Value& reply) const;
    void scopeArrived(const amf::Value& reply) const;
    void roomsArrived(const amf::Value& reply) const;
    void openMainView() const;

    Delegate::ResultCallback then(Step step) const;
    Delegate::FaultCallback stopWith(const QString& message) const;
    Delegate::FaultCallback report(const QString& message) const;

    // The code lists, which arrive in any order while the user is already at work.
    void getOtherData() const;
    void getRoomFilter() const;
    void setSearchData() const;
    void chargeCodesArrived(const amf::Value& reply) const;
    void articlesArrived(const amf::Value& reply) const;
    void outletsArrived(const amf::Value& reply) const;
    void floorsArrived(const amf::Value& reply) const;

    template <typename D>
    D forList(const Delegate::ResultCallback& result, const Delegate::FaultCallback& fault) const;
    void loadList(const char* code, const Delegate::ResultCallback& result,
                  const Delegate::FaultCallback& fault = {}, const Text& filter = {}) const;

    Beans m_beans;
    TheModel& theModel;
};
