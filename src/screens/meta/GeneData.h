// One page of the gene catalogue: the ids of its genes, in table order.
#pragma once

#include <string>
#include <vector>

class GeneData {
public:
    std::vector<std::string> geneList;
};
