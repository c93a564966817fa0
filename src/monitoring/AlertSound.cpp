#include "monitoring/AlertSound.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace {

class MediaSound : public AlertSound {
public:
    void playFromStart(const QString &file) override
    {
        if (!m_player) {
            m_player = std::make_unique<QMediaPlayer>();
            m_output = std::make_unique<QAudioOutput>();
            m_player->setAudioOutput(m_output.get());
        }
        m_player->stop();
        m_player->setSource(QUrl());  // a new source of the same name would not be read again
        m_player->setSource(QUrl::fromLocalFile(file));
        m_player->play();  // starts when the file is loaded; a file that fails to load never plays
    }

    void stop() override
    {
        if (m_player)
            m_player->stop();
    }

    bool isLoaded() const override
    {
        if (!m_player)
            return false;
        const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
        return status != QMediaPlayer::NoMedia && status != QMediaPlayer::InvalidMedia;
    }

private:
    // The output outlives the player that plays through it.
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};

}  // namespace

std::unique_ptr<AlertSound> makeMediaSound() { return std::make_unique<MediaSound>(); }
