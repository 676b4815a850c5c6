// Base fixture of the player-data tests: core's, config's and data's process-wide stores start
// clean, the random source is seeded, and the shipped configuration (skills, blessings, the
// GenerateRole rows) answers the hero rules.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/ConfigReset.h"
#include "core/CoreReset.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/Genealogy.h"
#include "data/Role.h"
#include "data/ServerSaver.h"
#include "platform/saves/SaveCache.h"

class DataTest : public ::testing::Test {
protected:
    platform::SaveCache _saveCache;
    void SetUp() override {
        ResetCoreForTests();
        ResetConfigForTests();
        ResetDataForTests();
        // The keyed lists (the genes) live in the save file's cache; tests keep one in memory.
        Server::ServerSaver::GetInst().SetSaveSettings(&_saveCache);
    }
    void TearDown() override {
        ResetDataForTests();
        ResetConfigForTests();
        ResetCoreForTests();
    }

    // Stores a hero with those skill ids (level 1 each, quality from nothing) as role 1.
    static std::shared_ptr<Server::Role> StoreHero(std::initializer_list<int> skillIds = {}) {
        auto hero = std::make_shared<Server::Role>();
        hero->Name = "hero";
        for (int id : skillIds)
            hero->ListSkill.push_back(Server::Skill{id, 0, 1});
        Server::DataMgr::SetValue<Server::Role>(1, hero);
        return hero;
    }

    // Stores count genealogy records under ids 1, 2, ...
    static void StoreGenealogies(int count) {
        for (int id = 1; id <= count; ++id) {
            auto record = std::make_shared<Server::Genealogy>();
            record->Id = id;
            record->Role = std::make_shared<Server::Role>();
            Server::DataMgr::SetValue<Server::Genealogy>(id, record);
        }
    }
};
