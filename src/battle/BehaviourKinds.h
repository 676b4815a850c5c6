// The closed registry of behaviour kinds: the one table from the names behaviour assets use
// ("Skill.DamageEffect", "Buff.ToxinEffect", "Condition.EnemyCount", "Hook.AgainUseSkill") to the
// classes they create. The table is the explicit list of RegisterBattleTypes, built on first use
// and never changed afterwards: data can create these classes and nothing else.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/IBehaviour.h"

class BehaviourKinds {
public:
    using Creator = std::unique_ptr<IBehaviour> (*)();

    // The list RegisterBattleTypes fills.
    class Table {
    public:
        template <typename T>
        void Add(std::string_view kind) {
            Add(kind, [] { return std::unique_ptr<IBehaviour>(new T()); });
        }
        void Add(std::string_view kind, Creator create);
        Creator Find(std::string_view kind) const;

    private:
        std::vector<std::string> _names;
        std::vector<Creator> _creators;
    };

    // A new object of the kind with its defaults; null for an unknown kind.
    static std::unique_ptr<IBehaviour> Create(std::string_view kind);

private:
    static const Table& Kinds();
};
