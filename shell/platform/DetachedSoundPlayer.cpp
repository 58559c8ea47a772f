#include "shell/platform/DetachedSoundPlayer.h"

#include "shell/platform/Modules.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace platform {

DetachedSoundPlayer::DetachedSoundPlayer(std::string playerProgram) : m_player(std::move(playerProgram)) {}

std::string DetachedSoundPlayer::defaultPlayer() { return besideShell("mirelsound"); }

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
    if (flags & soundflags::async) {
        QProcess player;
        prepare(player);
        return player.startDetached();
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

} // namespace platform
