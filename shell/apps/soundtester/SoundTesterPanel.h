// The sound tester inside the window panel `Picture13` of either screen: a path box `sndpt`,
// "参照" that browses for a wave file into it, and "再生" that hands the path, exactly as typed,
// to the sound service without waiting. A missing or unplayable file is silence and no
// message, as with every sound the shell plays. The frame, title and close box belong to the
// screen.
#pragma once

namespace desktop {
class Screen;
}

namespace apps {

class SoundTesterPanel {
public:
    explicit SoundTesterPanel(desktop::Screen& screen);
    SoundTesterPanel(const SoundTesterPanel&) = delete;
    SoundTesterPanel& operator=(const SoundTesterPanel&) = delete;

    // Shows the open dialog with the wave filter; a chosen file's full path replaces the box's
    // text, a cancel keeps it.
    void browse();
    // Plays the box's path asynchronously with no default sound; a second play while one
    // sounds starts at once.
    void play();

private:
    desktop::Screen& m_screen;
};

} // namespace apps
