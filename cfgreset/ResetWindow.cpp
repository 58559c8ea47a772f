/*
 * Builds the reset tool's windows from control tables: a main form whose one button runs
 * resetSettingsFiles on the folder, and boxes made by messageBox that show a message in a
 * read-only text. A reset that succeeds ends the program at once. One that fails opens a modal box
 * and leaves the main window open. The refusal box is returned to the caller, and its handlers
 * refer to the form it holds.
 */
#include "cfgreset/ResetWindow.h"

#include "ui/ControlTable.h"

#include <cstdio>

namespace cfgreset {

namespace {

const char* const kFont = "ＭＳ Ｐゴシック";

const std::vector<ui::ControlSpec> kControls = {
    ui::label(ui::indexedName("Label1", 0), {120, 120, 5175, 615},
              "下のボタンを押すとsysフォルダにある設定ファイルをすべて初期化します。")
        .transparent().wrap().font(kFont, 12, true),
    ui::label(ui::indexedName("Label1", 1), {120, 840, 5175, 615},
              "注意 ; 初期化すると壁紙設定やランチャー設定も消えてしまいます。")
        .transparent().wrap().font(kFont, 11.25, true),
    ui::button("Command1", {120, 1560, 5175, 375}, "すべての設定を初期化する").font(kFont, 11.25, true),
    ui::label("Label2", {120, 2040, 5310, 345}, "Mirel project")
        .transparent().bordered().align(ui::Alignment::Center).font(kFont, 12, true),
};

// The box that reports a reset that stopped on a file.
const std::vector<ui::ControlSpec> kFailureControls = {
    ui::textBox("Text1", {120, 120, 6990, 1680}).multiLine(ui::ScrollBars::Vertical).readOnly()
        .font(kFont, 9),
    ui::button("OK", {3000, 1920, 1215, 375}, "OK"),
};

// A box with a text and "OK", for what the tool has to tell.
std::unique_ptr<ui::Form> messageBox(ui::Application& app, const std::string& text)
{
    auto box = std::make_unique<ui::Form>(app, "Form2");
    box->setCaption("設定ファイル初期化");
    box->setStyle(ui::WindowStyle::FixedSingle);
    box->setPlacement(ui::WindowPlacement::CenterScreen);
    // The width 7230 is the text box's 6990 plus a 120 margin on each side.
    box->setClientSize({7230, 2520});
    ui::buildControls(*box, box->surface(), kFailureControls);
    // This runs after buildControls, which creates "Text1".
    box->get("Text1").setText(text);
    return box;
}

} // namespace

std::unique_ptr<ui::Form> showRefusal(ui::Application& app, const std::string& reason,
                                      const std::function<void()>& endProgram)
{
    std::unique_ptr<ui::Form> box =
        messageBox(app, "設定ファイルを初期化できません。どのフォルダの設定ファイルか決められませんでした。\r\n理由: " + reason);
    ui::Form& form = *box;
    // The button only unloads the form. Ending the program is left to onUnload, the one path the
    // close box also takes.
    form.get("OK").onClick = [&form] { form.unload(); };
    // "OK" and the title bar's close box both end the tool.
    form.onUnload = endProgram;
    form.show();
    return box;
}

ResetWindow::ResetWindow(ui::Application& app, std::string folder, std::function<void()> endProgram)
    : m_form(app, "Form1"), m_folder(std::move(folder)), m_endProgram(std::move(endProgram))
{
    m_form.setCaption("設定ファイル初期化  deskpane用");
    m_form.setStyle(ui::WindowStyle::FixedSingle);
    m_form.setPlacement(ui::WindowPlacement::CenterScreen);
    // The height 2385 is exactly where Label2 ends (2040 + 345).
    m_form.setClientSize({5490, 2385});
    m_form.surface().setBackColor(ui::colors::white);
    ui::buildControls(m_form, m_form.surface(), kControls);
    // The handler captures this, so the window must stay where it is while the form can still fire
    // it.
    m_form.get("Command1").onClick = [this] { resetAll(); };
}

void ResetWindow::resetAll()
{
    // Each press starts again from the first file, so pressing after a failure also rewrites the
    // files that were already reset.
    const ResetOutcome outcome = resetSettingsFiles(m_folder);
    if (outcome.ok()) {
        m_endProgram();
        return;
    }
    // When ok() is false, failed is set, so it can be dereferenced here.
    std::fprintf(stderr, "cfgreset: %s: %s\n", std::string(settings::fileName(*outcome.failed)).c_str(),
                 outcome.failure.c_str());
    showFailure(outcome);
}

void ResetWindow::showFailure(const ResetOutcome& outcome)
{
    m_failureBox = messageBox(m_form.application(), outcome.describe());
    ui::Form& box = *m_failureBox;
    box.setModal(true);
    // No onUnload is set here, so OK closes only this box. The main window stays, and its button
    // can be pressed again. Assigning m_failureBox above destroys any earlier box.
    box.get("OK").onClick = [&box] { box.unload(); };
    box.show();
}

} // namespace cfgreset
