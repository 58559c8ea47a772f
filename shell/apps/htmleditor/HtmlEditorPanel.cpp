/*
 * Builds the HTML editor's controls into the Picture10 panel and wires its three buttons. Open
 * reads a file through the document module, puts its path in epath and its text in hted, keeps its
 * format, and previews that file from disk. Save writes hted's text under a chosen name with the
 * kept format. The preview's view is made when the panel opens, so a preview before that goes
 * nowhere.
 */
#include "shell/apps/htmleditor/HtmlEditorPanel.h"

#include "shell/apps/DocumentFiles.h"
#include "shell/desktop/Looks.h"
#include "shell/desktop/WindowPanel.h"
#include "shell/documents/TextDocument.h"
#include "shell/platform/Services.h"
#include "shell/platform/WebAddress.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

namespace apps {

namespace {

const char* const kFilter = "htm(*.htm)|*.htm|all(*.*)|*.*|";

ui::ControlSpec button(const char* name, ui::Twips left, const char* caption)
{
    // The three buttons share one row at top 480 and width 1815; lefts of 120, 2040 and 3960 leave
    // a gap of 105 twips between neighbours (120 + 1815 = 1935, and 2040 - 1935 = 105).
    return ui::label(name, {left, 480, 1815, 375}, caption).look(desktop::looks::kButton);
}

const std::vector<ui::ControlSpec> kControls = {
    button("eopn", 120, "open"),
    button("esav", 2040, "save"),
    button("eprev", 3960, "preview"),
    ui::textBox("hted", {120, 960, 9735, 3735}).multiLine(ui::ScrollBars::Vertical),
    ui::textBox("epath", {120, 4800, 9735, 285}),
    ui::control(ui::ControlKind::WebView, "WebBrowser2", {120, 5160, 9735, 4335}),
};

} // namespace

HtmlEditorPanel::HtmlEditorPanel(desktop::PanelHost& screen)
    : m_screen(screen), m_view(screen, "WebBrowser2")
{
    build();
    bindHandlers();
}

ui::Control& HtmlEditorPanel::control(const char* name) const { return m_screen.control(name); }

void HtmlEditorPanel::build()
{
    ui::buildControls(m_screen.form(), m_screen.panel("Picture10").frame(), kControls);
    // The page and its path have no captions of their own: both are read by the editor's title.
    ui::labelBoxes(m_screen.form(), {{"hted", "mlabel9"}, {"epath", "mlabel9"}});
}

void HtmlEditorPanel::bindHandlers()
{
    m_screen.panel("Picture10").onOpened = [this] { m_view.ensureMade(); };
    control("eopn").onClick = [this] { openFile(); };
    control("esav").onClick = [this] { saveFile(); };
    control("eprev").onClick = [this] { preview(); };
}

std::string HtmlEditorPanel::previewAddress() const
{
    // The address is built from whatever epath holds now, so a path typed or edited by hand is
    // previewed as typed.
    return platform::fileAddress(control("epath").text());
}

void HtmlEditorPanel::preview() { m_view.navigate(previewAddress()); }

void HtmlEditorPanel::openFile()
{
    const std::optional<std::string> chosen =
        m_screen.commonDialog().chooseFile(platform::DialogKind::Open, kFilter);
    if (!chosen)
        return;
    auto document = readDocumentOrReport(m_screen, *chosen);
    if (!document)
        return;
    // The path, text and format are set only after the read succeeds, so a file that cannot be
    // read leaves the editor as it was.
    control("epath").setText(*chosen);
    control("hted").setText(std::move(document->text));
    m_format = document->format;
    preview();
}

// Saving leaves `epath` and the preview alone: after a save under a new name, the preview still
// shows the file that was opened.
void HtmlEditorPanel::saveFile()
{
    const std::optional<std::string> chosen =
        m_screen.commonDialog().chooseFile(platform::DialogKind::Save, kFilter);
    if (!chosen)
        return;
    // Until a file has been opened, m_format is a default-constructed Format.
    saveDocumentOrReport(m_screen, *chosen, control("hted").text(), m_format);
}

} // namespace apps
