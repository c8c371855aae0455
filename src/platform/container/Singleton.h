#pragma once

#include <stdexcept>
#include <utility>

/// The base of a class with one instance for the whole run, made on first use.
template <typename T>
class Singleton {
public:
    static T& getInstance()
    {
        static T instance;
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton()
    {
        static bool exists = false;
        if (std::exchange(exists, true))
            throw std::logic_error("SINGLETON_EXCEPTION");
    }
    ~Singleton() = default;
};
