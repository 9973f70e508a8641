/*
 * Fakes for the session's interfaces that record what they are told, so a test can check which
 * calls arrived and in what order. They hold no game logic: most calls add a word to a public
 * CallLog, while the input fake keeps just a flag and a counter.
 */
#pragma once
#include <string>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Entity.h"
#include "session/IListener.h"
#include "session/ISessionCamera.h"
#include "session/ISessionCharacter.h"
#include "session/ISessionInput.h"
#include "session/ISessionKeyUI.h"
#include "session/ISessionMenus.h"

/// Writes down every call it gets, in order, as short words.
struct CallLog {
    std::vector<std::string> calls;
    // Matches whole words and gives 0 for a call that did not come; with Kill, IPlay, Kill
    // recorded, count("Kill") is 2.
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
};

/// Listens to the session's events.
class Listener : public rt::Behaviour, public IListener {
public:
    // FakeCharacter inherits this log, so session events and direct character calls form one
    // sequence.
    CallLog log;
    void IPlay() override { log.calls.push_back("IPlay"); }
    void ISuccess() override { log.calls.push_back("ISuccess"); }
    void IGameOver() override { log.calls.push_back("IGameOver"); }
    void IOnRespawn() override { log.calls.push_back("IOnRespawn"); }
};

/// Stands in for the level's character.
class FakeCharacter final : public Listener, public ISessionCharacter {
public:
    // Stays at (-1, -1) until the first respawn, then holds the latest point only.
    rt::Vec2 respawnedAt{-1, -1};
    void Kill() override { log.calls.push_back("Kill"); }
    void RespawnAt(rt::Vec2 point) override {
        log.calls.push_back("RespawnAt");
        respawnedAt = point;
    }
    void GameFinish() override { log.calls.push_back("GameFinish"); }
};

/// Stands in for the in-level menus.
class FakeMenus final : public rt::Behaviour, public ISessionMenus {
public:
    CallLog log;
    // The flag selects the word, so opening and closing can be counted apart.
    void OpenSaveMe(bool open) override { log.calls.push_back(open ? "OpenSaveMe" : "CloseSaveMe"); }
    void GameOver() override { log.calls.push_back("GameOver"); }
    void Gamefinish() override { log.calls.push_back("Gamefinish"); }
    void RestartGame() override { log.calls.push_back("RestartGame"); }
    void ShowGUI(bool show) override { log.calls.push_back(show ? "ShowGUI" : "HideGUI"); }
};

/// Stands in for the input bridge.
class FakeInput final : public rt::Behaviour, public ISessionInput {
public:
    // Starts true so that a test can see it being switched off.
    bool shooting = true;
    int stops = 0;
    void setShooting(bool value) override { shooting = value; }
    void StopMove() override { ++stops; }
};

/// Stands in for the following camera and the GUI's key indicator.
class FakeCameraAndKey final : public rt::Behaviour, public ISessionCamera, public ISessionKeyUI {
public:
    // Shared by both interfaces, which keeps the order between camera and key calls visible.
    CallLog log;
    void setPauseCamera(bool paused) override { log.calls.push_back(paused ? "Pause" : "Unpause"); }
    void MoveCameraToPlayerPos() override { log.calls.push_back("ToPlayer"); }
    void Get() override { log.calls.push_back("GetKey"); }
    void Used() override { log.calls.push_back("UsedKey"); }
};
