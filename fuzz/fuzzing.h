#pragma once

// What every fuzz target shares: the regional settings it runs under, a reader of
// the raw input, the check that aborts on a broken property (so that libFuzzer
// keeps the input as a crash), and the entry point, which also keeps the slowest
// input seen. Each target defines fuzzOne() and includes this header once.

#include "core/numbers/regionalsettings.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

void fuzzOne(const std::uint8_t *data, std::size_t size);

inline const RegionalSettings &unitedStates()
{
    static const RegionalSettings settings =
        RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    return settings;
}

inline const RegionalSettings &german()
{
    static const RegionalSettings settings =
        RegionalSettings::fromLocale(QLocale(QLocale::German, QLocale::Germany));
    return settings;
}

// Every double told apart, sign of zero included.
inline QString exact(double value)
{
    return QString::number(value, 'g', 17);
}

[[noreturn]] inline void broken(const char *property, const QString &detail)
{
    std::fprintf(stderr, "\nproperty broken: %s\n  %s\n", property, qPrintable(detail));
    std::abort();
}

#define FUZZ_CHECK(property, detail)                                                                         \
    do {                                                                                                     \
        if (!(property))                                                                                     \
            broken(#property, detail);                                                                       \
    } while (false)

// Takes fixed-size fields off the front of the input; missing bytes read as zero.
class Bytes
{
public:
    Bytes(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint64_t take(std::size_t count)
    {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < count; ++i)
            value |= std::uint64_t(next()) << (8 * i);
        return value;
    }
    double takeDouble()
    {
        const std::uint64_t bits = take(8);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::uint8_t takeByte() { return next(); }

private:
    std::uint8_t next()
    {
        if (m_at == m_size)
            return 0;
        return m_data[m_at++];
    }

    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// The input that took longest, in processor time of this thread (waiting for the
// processor does not count), timed again twice when it first looks slowest;
// printed at exit, and written to the file that QUORVI_FUZZ_SLOWEST names.
class SlowestInput
{
public:
    void consider(const std::uint8_t *data, std::size_t size, std::chrono::nanoseconds took)
    {
        if (took <= m_longest)
            return;
        for (int again = 0; again < 2 && took > m_longest; ++again)
            took = std::min(took, timed(data, size));
        if (took <= m_longest)
            return;
        m_longest = took;
        m_input = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    }

    static std::chrono::nanoseconds timed(const std::uint8_t *data, std::size_t size)
    {
        const std::chrono::nanoseconds start = processorTime();
        fuzzOne(data, size);
        return processorTime() - start;
    }

    ~SlowestInput()
    {
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(m_longest).count();
        QByteArray shown = m_input.left(120).toPercentEncoding(" !\"#$&'()*+,-./:;<=>?@[]^_`{|}~");
        if (m_input.size() > 120)
            shown += "...";
        std::fprintf(stderr, "slowest input: %lld us, %lld bytes: %s\n", static_cast<long long>(micros),
                     static_cast<long long>(m_input.size()), shown.constData());
        if (const char *path = std::getenv("QUORVI_FUZZ_SLOWEST")) {
            if (std::FILE *file = std::fopen(path, "wb")) {
                std::fwrite(m_input.constData(), 1, std::size_t(m_input.size()), file);
                std::fclose(file);
            }
        }
    }

private:
    static std::chrono::nanoseconds processorTime()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    std::chrono::nanoseconds m_longest{0};
    QByteArray m_input;
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static SlowestInput slowest;
    slowest.consider(data, size, SlowestInput::timed(data, size));
    return 0;
}
