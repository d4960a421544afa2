// Flushing a late-game save (every bucket filled, 50 per-level records) against gzip-compressing the
// same table bytes with zlib alone, plus loading that save at start-up.
#include "game/persistence/Corvane.h"
#include "game/persistence/ProgressManager.h"
#include "game/persistence/records/HybridSaveManager.h"
#include "game/persistence/store/BucketCodec.h"
#include "game/persistence/store/SaveDataManager.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/Trellis.h"
#include "game/services/TrellisCore.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace SaveKeys;

namespace {

constexpr int LEVEL = 50;
// Up to 104 records keep the key letter in FillLateGameSave, 'a' + i / 4, within a to z.
constexpr int RECORDS = 50;

std::string DataDir() {
    // Built on the first call and kept, so filling, measuring the file and loading all work on the
    // same directory.
    static const std::string dir =
        (std::filesystem::temp_directory_path() / "wildcatter-bench-flush").string();
    return dir;
}

// A record shaped like a storage area's or bag's saved contents.
std::string Record(int i) {
    // The text depends on i alone, so every run saves the same bytes. Record(5) has capacityLevel
    // 1, purchaseLevel 2, partial [5,0,1], 17 items starting 2,0,1, machine_f and connectionIndex
    // 2.
    std::string record = "{\"capacityLevel\":";
    record += std::to_string(i % 4);
    record += ",\"purchaseLevel\":";
    record += std::to_string(i % 3);
    record += ",\"partial\":[";
    record += std::to_string(i % 7);
    record += ",0,";
    record += std::to_string(i % 2);
    record += "],\"items\":[";
    // Between 12 and 20 items, so the records differ in length as well as in content.
    for (int k = 0; k < 12 + i % 9; ++k) {
        record += k ? "," : "";
        record += std::to_string((i + k) % 3);
    }
    record += "],\"connectedMachineID\":\"machine_";
    record += static_cast<char>('a' + i % 26);
    record += "\",\"connectionIndex\":";
    record += std::to_string(i % 3);
    record += ",\"fill\":0.375}";
    return record;
}

// Leaves Corvane initialised with the filled save, in memory and on disk. The caller reads the
// store while it is open and then shuts Corvane down.
void FillLateGameSave() {
    // Cleared before Init, so that nothing left by an earlier benchmark is loaded into the new
    // save.
    std::filesystem::remove_all(DataDir());
    Corvane::Init(DataDir());
    Trellis::Progress()->OverrideLevel(LEVEL);
    Trellis::Progress()->OverrideStage(2);
    for (int i = 0; i < 400; ++i) {
        Corvane::RecordNewPlay();
    }
    Corvane::SetLong(SIMPLE_BANK_MONEY, 987654321, "coins");
    Corvane::SetInt(CURRENT_XP, 4321);
    Corvane::SetInt(CURRENT_LEVEL, 37);
    Corvane::SetFloat(PROGRESS_REWARD_CURRENT_PROGRESS, 0.65f);
    Corvane::SetInt(PRIZE_BOX_KEYS, 2);
    Corvane::SetString(OBJECT_CUSTOMISATION_UNLOCKED_ITEMS,
                       R"({"savedList":["hat_red","hat_blue","boots_gold"]})");
    Corvane::SetString(SAMPLE_LEY, "x");
    // Both ends count: levels 0 to 50 make 51 passes, each with a duration, two flags and three
    // stage entries, so 153 stage entries in all.
    for (int level = 0; level <= LEVEL; ++level) {
        std::string l = std::to_string(level);
        Corvane::SetInt(LEVEL_DURATION, 300 + level * 7, l);
        Corvane::SetBool(BOOL_VALUE, true, std::string(SUB_INTRO_COMPLETED) + l);
        Corvane::SetBool(BOOL_VALUE, true, std::string(SUB_INTRO_LEVEL_COMPLETED) + l);
        for (int stage = 0; stage < 3; ++stage) {
            Corvane::SetInt(LEVEL_NAME_INDEX, level % 9, "Level" + l + "_Stage" + std::to_string(stage));
        }
    }
    for (int step = 0; step < 10; ++step) {
        Corvane::SetBool(BOOL_VALUE, true,
                         std::string(SUB_FTUE_COMPLETE) + "step" + std::to_string(step) + "_0");
    }
    Corvane::SetInt(INTS_WATCHED, 3);
    Corvane::SetFloat(PLAYER_ADDITIONAL_SPEED, 2.25f);
    Corvane::SetInt(PLAYER_ADDITIONAL_CAPACITY, 6);
    Corvane::SetInt(WORKER_ADDITIONAL_CAPACITY, 2);
    Corvane::SetFloat(MACHINE_ADDITIONAL_SPEED, 1.25f);
    Corvane::SetInt(REWARD_INDEX, 17);
    for (int i = 0; i < RECORDS; ++i) {
        const char* kinds[] = {"storage_area_", "bag_", "purchase_area_", "extension_"};
        // The kind changes with every record and the letter with every fourth, so no two keys are
        // equal: 0 gives storage_area_a, 5 gives bag_b and 49 gives bag_m.
        HybridSaveManager::SaveJsonUsingKey(kinds[i % 4] + std::string(1, static_cast<char>('a' + i / 4)),
                                            Record(i));
    }
    Corvane::SetInt(KEY_LEVEL_PROGRESS_BAR_LEVEL_NUMBER, 38);
    Corvane::SetFloat(KEY_LEVEL_PROGRESS_BAR_FILL_AMOUNT, 123.5f);
    Corvane::SetInt(KEY_LEVEL_UP_PURCHASE_LEVEL_SPEED, 5);
    Corvane::SetInt(KEY_LEVEL_UP_PURCHASE_LEVEL_CARRY, 5);
    Corvane::SetInt(KEY_LEVEL_UP_PURCHASE_LEVEL_PRODUCTION, 4);
    Corvane::SetBool(KEY_LEVEL_UP_PURCHASE_LEVEL_SPEED_MAX, true);
    Corvane::SetBool(MUSIC_ENABLED, true);
    // Puts the save on disk, which the load benchmark needs because it shuts Corvane down before
    // it starts timing.
    Corvane::Save();
}

TQCore::SaveData::SaveDataManager& Store() {
    return Trellis::Core()->GetSaveData();
}

// The benchmark changes no values between saves, so the flag is set by hand to make each bucket
// due for writing again.
void MarkEveryBucketChanged() {
    for (const auto& bucket : Store().GetBuckets()) {
        bucket->m_needsSaveToDisk = true;
    }
}

// Returns the tables as JSON text, before any compression. The strings are copies of their own, so
// they can still be used after Corvane is shut down.
std::vector<std::string> TableJsons() {
    std::vector<std::string> tables;
    for (const auto& bucket : Store().GetBuckets()) {
        tables.push_back(TQCore::SaveData::BucketCodec::EncodeTable(bucket->m_data));
    }
    return tables;
}

std::size_t TotalSize(const std::vector<std::string>& texts) {
    std::size_t total = 0;
    for (const auto& t : texts) {
        total += t.size();
    }
    return total;
}

// Everything a flush does: encode every bucket, write the preference file, fsync, rename.
void BM_FlushLateGameSave(benchmark::State& state) {
    FillLateGameSave();
    for (auto _ : state) {
        // Has to be repeated before each Save, and so the small cost of setting the flags is part
        // of the figure.
        MarkEveryBucketChanged();
        benchmark::DoNotOptimize(Corvane::Save());
    }
    // Taken after the loop, so it is not timed, but before Shutdown, because TableJsons reads the
    // open store. Set beside file_bytes, it shows how the raw tables compare with the file.
    state.counters["table_bytes"] = static_cast<double>(TotalSize(TableJsons()));
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(DataDir() + "/" + Trellis::PREFERENCES_FILE));
    Corvane::Shutdown();
}
BENCHMARK(BM_FlushLateGameSave)->Unit(benchmark::kMicrosecond);

// The CPU part of a flush: building every bucket's entry (JSON, gzip, Base64), no disk.
void BM_EncodeLateGameBuckets(benchmark::State& state) {
    FillLateGameSave();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Starts from zero on each pass, so entry_bytes is the size of one full encoding, whatever
        // the number of iterations.
        bytes = 0;
        for (const auto& bucket : Store().GetBuckets()) {
            std::string entry = TQCore::SaveData::BucketCodec::EncodeEntry(bucket->m_data);
            bytes += entry.size();
            benchmark::DoNotOptimize(entry);
        }
    }
    state.counters["entry_bytes"] = static_cast<double>(bytes);
    Corvane::Shutdown();
}
BENCHMARK(BM_EncodeLateGameBuckets)->Unit(benchmark::kMicrosecond);

// The same table bytes through zlib's gzip deflate alone.
void BM_ZlibCompressSameBytes(benchmark::State& state) {
    FillLateGameSave();
    // The tables are copied out while the store is open. After the shutdown the timed loop works
    // on these strings alone.
    std::vector<std::string> tables = TableJsons();
    Corvane::Shutdown();
    // One buffer of 1 MiB, allocated outside the timing and overwritten by each table. A
    // compressed table has to fit in it whole, since deflate is called just once per table.
    std::vector<unsigned char> out(1 << 20);
    std::size_t packedBytes = 0;
    for (auto _ : state) {
        packedBytes = 0;
        for (const std::string& table : tables) {
            // Zeroed fields leave the allocator pointers null, which tells zlib to use its own
            // defaults.
            z_stream stream{};
            // 15 is the largest window, 32 KB, and the added 16 asks for a gzip header and trailer
            // in place of the zlib ones. Setup and deflateEnd run for every table, so both are
            // timed.
            deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
            // The cast is there for the type of next_in; deflate only reads its input.
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(table.data()));
            stream.avail_in = static_cast<uInt>(table.size());
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, Z_FINISH);
            packedBytes += stream.total_out;
            deflateEnd(&stream);
            benchmark::DoNotOptimize(out.data());
        }
    }
    // Throughput counts the bytes going in, not the packed ones: the size of all tables times the
    // number of passes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalSize(tables)));
    state.counters["packed_bytes"] = static_cast<double>(packedBytes);
}
BENCHMARK(BM_ZlibCompressSameBytes)->Unit(benchmark::kMicrosecond);

// Start-up with that save: read the file, decode every bucket, migrate, read the counters.
void BM_LoadLateGameSave(benchmark::State& state) {
    FillLateGameSave();
    // Closes the store that was just filled, so that the first timed Init starts from the saved
    // file.
    Corvane::Shutdown();
    for (auto _ : state) {
        Corvane::Init(DataDir());
        benchmark::DoNotOptimize(Trellis::CurrentLevel());
        // Drops the loaded state so that the next pass can call Init afresh. It sits inside the
        // loop, so its cost is counted too.
        Corvane::ResetForTests();
    }
    // The other benchmarks leave the directory for the next fill to clear; this one removes it
    // when done.
    std::filesystem::remove_all(DataDir());
}
BENCHMARK(BM_LoadLateGameSave)->Unit(benchmark::kMicrosecond);

} // namespace
