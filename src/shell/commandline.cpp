#include "shell/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Quorvi: everyday and shop-floor calculators.\n"
                       "Home loan, sales tax, car and appliance costs, areas, conversions and more."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption selfCheck(
        QStringLiteral("self-check"),
        QCoreApplication::translate(
            "CommandLine",
            "Checks this copy of the program: opens the frame, computes a home loan, loads the "
            "sound module and looks for the browser module and the currency program, then "
            "prints what it found."));
    parser.addOption(selfCheck);
    parser.process(arguments);
    return {parser.isSet(selfCheck)};
}
