#include "shell/apps/notepad/NotepadPanel.h"

#include "shell/apps/DocumentFiles.h"
#include "shell/desktop/SettingsLooks.h"
#include "shell/platform/Services.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

namespace apps {

namespace {

const char* const kFilter =
    "txt(*.txt)|*.txt|miurl(*.miurl)|*.miurl|c(*.c)|*.c|as(*.as)|*.as|htm(*.htm)|*.htm|all(*.*)|*.*|";
const char* const kNewTextCaption = "new text";

// Screen and printer fonts (3) with the effects box (256), which offers the colour.
constexpr int kFontFlags = 259;

std::vector<ui::ControlSpec> notepadControls()
{
    // Grey like the panel's title, with a bold 14.25 point caption.
    const ui::Look button = desktop::looks::greyHeading();
    return {
        ui::label("ntpath", {120, 480, 8175, 255}).bordered().align(ui::Alignment::Center),
        // The control's own font is the screens' default, "ＭＳ Ｐゴシック" 9 point.
        ui::textBox("Text1", {120, 720, 8175, 4695}).multiLine(ui::ScrollBars::Both),
        ui::label("nw", {120, 5520, 1575, 375}, "new").look(button),
        ui::label("opnt", {1800, 5520, 1575, 375}, "open").look(button),
        ui::label("savt", {3480, 5520, 1575, 375}, "save").look(button),
        ui::label("printt", {5160, 5520, 1575, 375}, "print").look(button),
        ui::label("fontt", {6840, 5520, 1455, 375}, "font").look(button),
    };
}

// The face of one font (name, size, bold, italic) with the effects (underline, strike-out) of
// another: the notepad takes a face from its font dialog, but none of the effects it offers.
ui::Font withEffectsOf(const ui::Font& face, const ui::Font& effects)
{
    ui::Font font = face;
    font.underline = effects.underline;
    font.strikeOut = effects.strikeOut;
    return font;
}

} // namespace

NotepadPanel::NotepadPanel(desktop::PanelHost& screen) : m_screen(screen)
{
    build();
    bindHandlers();
}

void NotepadPanel::build()
{
    ui::buildControls(m_screen.form(), m_screen.control("Picture4"), notepadControls());
    // The text is read as the panel's title; the path above it is a label of its own.
    ui::labelBoxes(m_screen.form(), {{"Text1", "mlabel3"}});
}

void NotepadPanel::bindHandlers()
{
    m_screen.control("nw").onClick = [this] { newText(); };
    m_screen.control("opnt").onClick = [this] { openFile(); };
    m_screen.control("savt").onClick = [this] { saveFile(); };
    m_screen.control("printt").onClick = [this] { print(); };
    m_screen.control("fontt").onClick = [this] { chooseFont(); };
}

void NotepadPanel::newText()
{
    m_screen.control("Text1").setText({});
    m_screen.control("ntpath").setCaption(kNewTextCaption);
    m_format = documents::Format{};
}

std::optional<std::string> NotepadPanel::askForFile(platform::DialogKind kind)
{
    return m_screen.commonDialog().chooseFile(kind, kFilter);
}

void NotepadPanel::openFile()
{
    const std::optional<std::string> chosen = askForFile(platform::DialogKind::Open);
    if (!chosen)
        return;
    const std::string& path = *chosen;
    auto document = readDocumentOrReport(m_screen, path);
    if (!document)
        return;
    if (!document->emptyFile)
        m_screen.control("ntpath").setCaption(path);
    m_screen.control("Text1").setText(std::move(document->text));
    m_format = document->format;
}

void NotepadPanel::saveFile()
{
    const std::optional<std::string> chosen = askForFile(platform::DialogKind::Save);
    if (!chosen)
        return;
    saveDocumentOrReport(m_screen, *chosen, m_screen.control("Text1").text(), m_format);
}

void NotepadPanel::print()
{
    platform::CommonDialog& dialog = m_screen.commonDialog();
    dialog.settings().flags = 0;
    if (!dialog.showPrinter())
        return;
    const ui::Control& text = m_screen.control("Text1");
    platform::Printer& printer = m_screen.services().printer;
    printer.setFont(withEffectsOf(text.font(), ui::Font{}));
    printer.printLine(text.text());
    const base::Status printed = printer.endDocument();
    if (!printed)
        m_screen.reportFailure(printed.error().message);
}

void NotepadPanel::chooseFont()
{
    ui::Control& text = m_screen.control("Text1");
    platform::CommonDialog& dialog = m_screen.commonDialog();
    platform::DialogSettings& settings = dialog.settings();
    settings.font = withEffectsOf(text.font(), settings.font);
    // Black whatever the text's colour is, as the dialog has always opened.
    settings.color = 0;
    settings.flags = kFontFlags;
    if (!dialog.showFont())
        return;
    text.setFont(withEffectsOf(settings.font, text.font()));
    text.setForeColor(ui::Color::rgb(settings.color));
}

} // namespace apps
