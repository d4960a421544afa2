#pragma once
// A scene-wide list with a current index that is kept across runs: in the device preference store
// under key + sub key, or in the save store's buckets when the subclass asks for them. Indices past
// the end loop over the list (or over its last m_loopLastX entries), or are clamped. The game defines
// no accessor of its own; a subclass names its keys through the three hooks.
//     class RewardOrder : public TQGameplay::Accessor<RewardOrder, int> { ... };
#include "game/core/SceneSingleton.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/PreferenceExtension.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace TQGameplay {

template <class TSelf, class T> class Accessor : public SceneSingleton<TSelf> {
public:
    void SetList(std::vector<T> list) { m_list = std::move(list); }
    void Add(const std::vector<T>& list) { m_list.insert(m_list.end(), list.begin(), list.end()); }
    void Add(const T& item) { m_list.push_back(item); }
    void Remove(const std::vector<T>& list) {
        for (const T& item : list) {
            Remove(item);
        }
    }
    void Remove(const T& item) {
        auto it = std::find(m_list.begin(), m_list.end(), item);
        if (it != m_list.end()) {
            m_list.erase(it);
        }
    }
    const std::vector<T>& GetList() const { return m_list; }
    // Null for an empty list.
    const T* GetRandom() const {
        if (m_list.empty()) {
            return nullptr;
        }
        static std::mt19937 random{std::random_device{}()};
        return &m_list[std::uniform_int_distribution<std::size_t>(0, m_list.size() - 1)(random)];
    }

    // The entry for index, by the loop or clamp rule; null for an empty list or an index that no
    // rule brings inside it.
    const T* Get(int index) const {
        const int n = static_cast<int>(m_list.size());
        if (n == 0) {
            return nullptr;
        }
        if (m_loop) {
            // 0 and other values below -1 would never leave the subtraction below: they mean -1.
            const int lastX = m_loopLastX > 0 ? m_loopLastX : -1;
            if (lastX == -1) {
                index %= n; // a negative index stays negative and is clamped below
            }
            while (lastX > 0 && index > n - 1) {
                index -= lastX;
            }
            index = std::clamp(index, 0, n - 1);
        } else if (m_clamp) {
            index = std::min(index, n - 1);
        }
        return index >= 0 && index < n ? &m_list[index] : nullptr;
    }
    const T* GetCurrent() const { return Get(GetIndex(0)); }

    int GetIndex(int defaultValue) const {
        if (m_useBuckets) {
            return Corvane::GetInt(m_saveKey, defaultValue, m_saveSubKey);
        }
        return static_cast<int>(PreferenceExtension::GetLong(m_saveKey + m_saveSubKey, defaultValue));
    }
    void SetIndex(int value) {
        if (m_useBuckets) {
            Corvane::SetInt(m_saveKey, value, m_saveSubKey);
        } else {
            PreferenceExtension::SetLong(m_saveKey + m_saveSubKey, value);
        }
    }
    void IncrementIndex(int increment) { SetIndex(GetIndex(0) + increment); }

    void SetLooping(bool loop, int loopLastX) {
        m_loop = loop;
        m_loopLastX = loopLastX;
    }
    void SetClamp(bool clamp) { m_clamp = clamp; }

protected:
    void Init() override {
        m_saveKey = SetIndexSaveKey();
        m_saveSubKey = SetIndexSaveSubKey();
        m_useBuckets = UseBuckets();
    }
    virtual std::string SetIndexSaveKey() { return std::string(); }
    virtual std::string SetIndexSaveSubKey() { return std::string(); }
    virtual bool UseBuckets() { return false; }

private:
    std::vector<T> m_list;
    bool m_clamp = false;
    bool m_loop = true;
    int m_loopLastX = -1;
    std::string m_saveKey;
    std::string m_saveSubKey;
    bool m_useBuckets = false;
};

} // namespace TQGameplay
