#pragma once
// A home folder of its own for one test: HOME and the XDG folders point into
// a new folder inside the test program's home, so that the settings store,
// the documents and the application data start empty. The variables come
// back when the test ends.

#include "support/test_app.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QUuid>
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

class FreshHomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = testing_support::test_home() + QStringLiteral("/home-") +
                QUuid::createUuid().toString(QUuid::Id128);
        QDir().mkpath(home_);
        set(QByteArrayLiteral("HOME"), home_);
        set(QByteArrayLiteral("XDG_CONFIG_HOME"), home_ + QStringLiteral("/.config"));
        set(QByteArrayLiteral("XDG_DATA_HOME"), home_ + QStringLiteral("/.local/share"));
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_)
            qputenv(name.constData(), value);
        saved_.clear();
    }

    const QString& home() const { return home_; }

private:
    void set(const QByteArray& name, const QString& value) {
        saved_.emplace_back(name, qgetenv(name.constData()));
        qputenv(name.constData(), value.toLocal8Bit());
    }

    QString home_;
    std::vector<std::pair<QByteArray, QByteArray>> saved_;
};
