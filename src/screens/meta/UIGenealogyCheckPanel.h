// One past generation in detail (GenealogyCheck, Normal layer, black background by its layer),
// given its genealogy record.
#pragma once

#include <memory>

#include "data/Genealogy.h"
#include "ui/UIBasePanel.h"

class UIGenealogyCheckPanel : public UIBasePanel<std::shared_ptr<Server::Genealogy>> {};
