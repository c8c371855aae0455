#pragma once

#include "support/Driver.h"

#include <QProcess>

/// A hotel simulator in a process of its own.
class Simulator {
public:
    /// Options as the executable takes them, such as the hotel's edition.
    explicit Simulator(int rooms, const QStringList& options = {});
    ~Simulator();

    /// Leaves the hotel registered and chosen in a data folder.
    void registerIn(const QString& folder) const;

private:
    QProcess m_process;
    QString m_code;
};

/// The application, logged into such a hotel.
class Stage : public Driver {
public:
    explicit Stage(int rooms);
    ~Stage() override { stop(); }

private:
    int heldCount() const override { return 0; }

    Simulator m_simulator;
};

/// An executable of this build.
QString sibling(const QString& name);
