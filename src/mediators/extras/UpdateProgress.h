#pragma once

#include "controllers/Beans.h"
#include "util/UpdateUtil.h"

/// Stands while a package is downloaded, and closes however that ends.
class UpdateProgress : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are opened by mediators")
    Q_PROPERTY(int value MEMBER m_value NOTIFY valueChanged)

public:
    /// Starts the download.
    static void show(const Beans& beans, std::shared_ptr<UpdateUtil> updater);

    UpdateProgress(Dispatcher& dispatcher, std::shared_ptr<UpdateUtil> updater);

signals:
    void valueChanged();

private:
    void fail();

    Dispatcher& m_dispatcher;
    std::shared_ptr<UpdateUtil> m_updater;
    int m_value = 0;
};
