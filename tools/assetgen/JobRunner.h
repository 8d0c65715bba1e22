// Runs the generator's jobs on a pool of threads and reports how long each family took.
#pragma once

#include <string>
#include <vector>

#include "Jobs.h"

namespace assetgen {

struct JobFamily {
    std::string name;
    std::vector<Job> jobs;
};

struct FamilyTiming {
    std::string name;
    size_t jobs = 0;
    size_t failed = 0;
    double busySeconds = 0;  // sum of the jobs' own run times
    double wallSeconds = 0;  // from the family's first start to its last end
};

struct RunReport {
    std::vector<FamilyTiming> families;
    std::vector<std::string> failures;  // "family/job: message", in the order of the job list
};

// Runs every job with `threads` workers (at least one). A job fails by throwing; the others still run.
RunReport runJobs(const std::vector<JobFamily>& families, const std::filesystem::path& root, int threads);

}  // namespace assetgen
