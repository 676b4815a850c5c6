// What the relic dialog offers, copied into it when it opens. Its fields arrive with the relics.
#pragma once

struct RelicsPanelInfo {};
