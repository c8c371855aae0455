#pragma once

#include <QJSEngine>

class QQmlEngine;

/// Hands QML the one instance that the application has made of a `QML_SINGLETON`, in place of a new one.
/// The class must not have a default constructor, or the engine would use that.
template <typename T>
class QmlSingleton {
public:
    static T* create(QQmlEngine*, QJSEngine*)
    {
        Q_ASSERT(s_instance);
        auto* instance = static_cast<T*>(s_instance);
        QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
        return instance;
    }

    Q_DISABLE_COPY_MOVE(QmlSingleton)

protected:
    QmlSingleton() { s_instance = this; }
    ~QmlSingleton() { s_instance = nullptr; }

private:
    static inline QmlSingleton* s_instance = nullptr;
};
