#pragma once
// How GoogleTest prints a QString in a failure message: as quoted text. One
// definition for every test program (found by argument-dependent lookup).

#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
