#include "shell/platform/QtSoundPlayer.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace platform {

bool QtSoundPlayer::play(const std::string& path, int flags)
{
    const QFileInfo file(QString::fromStdString(path));
    if (!file.isFile() || !file.isReadable())
        return false;
    if (QMediaDevices::audioOutputs().isEmpty())
        return false;

    auto* effect = new QSoundEffect(&m_sounds);
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Ready && !effect->isPlaying())
            effect->play();
        else if (effect->status() == QSoundEffect::Error)
            effect->deleteLater();
    });
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));

    if (flags & soundflags::async)
        return true;

    QEventLoop loop;
    QObject::connect(effect, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(maxWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return true;
}

int QtSoundPlayer::activeSounds() const
{
    return static_cast<int>(m_sounds.findChildren<QSoundEffect*>().size());
}

} // namespace platform
