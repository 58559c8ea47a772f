#include "shell/platform/real/DetachedSoundPlayer.h"

#include "shell/platform/real/Modules.h"
#include "tools/mirelsound/SoundFile.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

DetachedSoundPlayer::DetachedSoundPlayer(std::string playerProgram) : m_player(std::move(playerProgram)) {}

DetachedSoundPlayer::~DetachedSoundPlayer()
{
    // The last sound plays on: the exit chime outlives the shell.
    if (m_playing >= 0)
        close(m_playing);
}

std::string DetachedSoundPlayer::defaultPlayer() { return besideShell("mirelsound"); }

base::Status DetachedSoundPlayer::check(const std::string& path)
{
    const base::Result<sound::SoundFormat> format = sound::checkSoundFile(path);
    if (!format)
        return format.error();
    return {};
}

bool DetachedSoundPlayer::play(const std::string& path, int flags)
{
    const QFileInfo file(QString::fromStdString(path));
    if (!file.isFile() || !file.isReadable())
        return false;

    // The player may outlive the shell: it gets nothing of the shell's but the file's name.
    const auto prepare = [&](QProcess& player) {
        player.setProgram(QString::fromStdString(m_player));
        player.setArguments({file.absoluteFilePath()});
        player.setStandardInputFile(QProcess::nullDevice());
    };
    stopPlaying();
    if (flags & soundflags::async) {
        QProcess player;
        prepare(player);
        qint64 pid = 0;
        if (!player.startDetached(&pid))
            return false;
        remember(pid);
        return true;
    }

    auto* player = new QProcess;
    prepare(*player);
    player->setProcessChannelMode(QProcess::ForwardedChannels);
    player->start();
    if (!player->waitForStarted(maxWaitMs)) {
        delete player;
        return false;
    }
    QEventLoop loop;
    QObject::connect(player, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(maxWaitMs, &loop, &QEventLoop::quit);
    if (player->state() != QProcess::NotRunning)
        loop.exec();
    if (player->state() != QProcess::NotRunning) {
        // A sound longer than the wait goes on alone; its process object goes when it ends.
        QObject::connect(player, &QProcess::finished, player, &QObject::deleteLater);
        return true;
    }
    const bool played = player->exitStatus() == QProcess::NormalExit && player->exitCode() == 0;
    delete player;
    return played;
}

// Through syscall(): this C library's pidfd header lacks its C linkage for C++.
void DetachedSoundPlayer::stopPlaying()
{
    if (m_playing < 0)
        return;
    // A player that has already ended makes this a no-op (ESRCH); the descriptor never reaches
    // a process that merely got the same number later.
    (void)syscall(SYS_pidfd_send_signal, m_playing, SIGTERM, nullptr, 0);
    close(m_playing);
    m_playing = -1;
}

void DetachedSoundPlayer::remember(qint64 pid)
{
    // The descriptor is taken right after the start; a player that ended in between has no
    // descriptor, and there is nothing to stop later.
    m_playing = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
}

} // namespace platform
