/*
 * Timing helpers for the benchmarks. cronometrar measures one call with QElapsedTimer in
 * nanoseconds and returns milliseconds, and repetir collects one such figure per call for mediana
 * to reduce. isql times a full command-line client run on a script, and linha prints one aligned
 * result row.
 */
#pragma once

// Small timing helpers shared by the benchmarks.

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace medidas {

// The vector is taken by value, so sorting leaves the caller's figures untouched. An empty vector
// gives 0, and an even count averages the two middle values: {4, 1, 3, 2} gives 2.5.
inline double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Milliseconds of one call.
inline double cronometrar(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

inline std::vector<double> repetir(int vezes, const std::function<void()> &f)
{
    std::vector<double> v;
    for (int i = 0; i < vezes; ++i)
        v.push_back(cronometrar(f));
    return v;
}

// Milliseconds isql-fb takes to run `sql` on `banco` (connect, run, fetch
// everything, print to nowhere).
inline double isql(const QString &banco, const QString &sql)
{
    QTemporaryFile script;
    script.open();
    script.write(QStringLiteral("CONNECT '%1' USER 'SYSDBA' PASSWORD 'qorbelvin';\n%2\n").arg(banco, sql).toUtf8());
    // Closing the file puts the script on disk before the client runs. The QTemporaryFile object
    // lives until the function returns, so the file still exists while the client reads it.
    script.close();
    // The time includes starting the process and connecting, not only running the query.
    return cronometrar([&] {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("UTF8"),
                                            QStringLiteral("-i"), script.fileName()});
        p.waitForFinished(-1);
    });
}

inline void linha(const char *o_que, double ms, const char *extra = "")
{
    // Prints the label left-aligned in 52 columns and the time right-aligned in 9 with two
    // decimals.
    std::printf("  %-52s %9.2f ms %s\n", o_que, ms, extra);
}

}  // namespace medidas
