// The environment of a program the shell starts: what the runtime set for the shell's own Qt
// stays with the shell, and what the person had set before the shell started reaches the
// program unchanged. A real stand-in shell (starting_shell) makes the runtime and starts a real
// script that writes its environment to a file.
#include "tests/support/TempFolder.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Value = std::optional<std::string>;  // nullopt: not set at all

const bool kRoot = ::geteuid() == 0;

struct Variable {
    const char* name;
    Value persons;    // set before the shell started
    Value inShell;    // what the shell's own Qt runs with
    Value inProgram;  // what a program the shell starts gets
};

struct Start {
    const char* what;
    std::vector<Variable> variables;
};

// An environment as NAME -> value, from lines of "NAME=value".
std::map<std::string, std::string> parse(const std::string& text)
{
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

Value lookUp(const std::map<std::string, std::string>& values, const char* name)
{
    const auto found = values.find(name);
    return found == values.end() ? Value() : Value(found->second);
}

std::string readWhenThere(const std::string& path)
{
    for (int i = 0; i < 3000 && !fs::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string show(const Value& value) { return value ? "\"" + *value + "\"" : "unset"; }

TEST(ProgramEnvironment, TheShellsQtSettingsStayWithItAndThePersonsReachItsPrograms)
{
    const std::vector<Start> starts = {
        {"the person set none of them",
         {{"QT_QUICK_BACKEND", {}, "software", {}},
          {"QT_ENABLE_HIGHDPI_SCALING", {}, "0", {}},
          {"QT_XCB_GL_INTEGRATION", {}, "none", {}},
          // As root the engine refuses to start with its sandbox on: the shell turns it off for
          // itself, never for the person's programs.
          {"QTWEBENGINE_DISABLE_SANDBOX", {}, kRoot ? Value("1") : Value(), {}}}},
        {"the person set each of them",
         {{"QT_QUICK_BACKEND", "opengl", "opengl", "opengl"},
          {"QT_ENABLE_HIGHDPI_SCALING", "1", "1", "1"},
          {"QT_XCB_GL_INTEGRATION", "xcb_egl", "xcb_egl", "xcb_egl"},
          {"QTWEBENGINE_DISABLE_SANDBOX", "1", "1", "1"},
          {"MIREL_PERSONS_OWN", "kept as it is", "kept as it is", "kept as it is"}}},
        // Set but empty counts as unset for Qt, so the shell uses its own; the person's programs
        // still get the variable exactly as the person left it.
        {"the person set each of them empty",
         {{"QT_QUICK_BACKEND", "", "software", ""},
          {"QT_ENABLE_HIGHDPI_SCALING", "", "0", ""},
          {"QT_XCB_GL_INTEGRATION", "", "none", ""},
          {"QTWEBENGINE_DISABLE_SANDBOX", "", kRoot ? "1" : "", ""}}},
    };

    fakes::TempFolder folder;
    const std::string script = folder.file("write environment");
    std::ofstream(script) << "#!/bin/sh\nenv > \"$1.part\" && mv \"$1.part\" \"$1\"\n";
    ::chmod(script.c_str(), 0755);

    int number = 0;
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        const std::string written = folder.file("environment" + std::to_string(++number));
        QProcessEnvironment persons = QProcessEnvironment::systemEnvironment();
        persons.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const Variable& v : start.variables) {
            persons.remove(QString::fromLatin1(v.name));
            if (v.persons)
                persons.insert(QString::fromLatin1(v.name), QString::fromStdString(*v.persons));
        }

        QProcess shell;
        shell.setProcessEnvironment(persons);
        shell.start(QStringLiteral(STARTING_SHELL_PATH),
                    {QString::fromStdString("\"" + script + "\" \"" + written + "\"")});
        ASSERT_TRUE(shell.waitForStarted(30000));
        const qint64 shellPid = shell.processId();
        ASSERT_TRUE(shell.waitForFinished(30000));
        ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
        const auto inShell = parse(shell.readAllStandardOutput().toStdString());
        const auto inProgram = parse(readWhenThere(written));
        ASSERT_FALSE(inProgram.empty()) << "the program wrote no environment";

        for (const Variable& v : start.variables) {
            EXPECT_EQ(lookUp(inShell, v.name), v.inShell)
                << v.name << " in the shell: " << show(lookUp(inShell, v.name));
            EXPECT_EQ(lookUp(inProgram, v.name), v.inProgram)
                << v.name << " in its program: " << show(lookUp(inProgram, v.name));
        }
        EXPECT_EQ(lookUp(inProgram, "MIREL_SHELL_PID"), Value(std::to_string(shellPid)));
    }
}

} // namespace
