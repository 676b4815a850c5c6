// The gene the gene dialog shows, built by the gene screen. Its fields arrive with the genes.
#pragma once

struct CheckGeneData {};
