/*
 * Gives clips one set of constants, so that callers of `AudioMrg` need not repeat literal names.
 * Each text is a lookup key that ends up in `AudioClips::Find`, so it has to match the built-in
 * name exactly. A wrong one still compiles, and then plays nothing when it is asked for.
 */
#pragma once

/// The names under which the clips are built into the game.
struct AudioClipPath {
    static constexpr const char* bgm = "bgm";
    static constexpr const char* click_btn = "click_btn";
    static constexpr const char* upgrade_btn = "upgrade_btn";
    static constexpr const char* select_skin = "select_skin";
    static constexpr const char* game_attack = "game_attack";
    static constexpr const char* game_combine = "game_combine";
    static constexpr const char* game_gain = "game_gain";
    static constexpr const char* game_lose = "game_lose";
    static constexpr const char* game_evolve = "game_evolve";
    static constexpr const char* game_boost = "game_boost";
    static constexpr const char* game_freeze = "game_freeze";
    static constexpr const char* game_poison = "game_poison";
    static constexpr const char* level_win = "level_win";
    static constexpr const char* level_lose = "level_lose";
    static constexpr const char* get_coin = "get_coin";
    static constexpr const char* pop_show = "pop_show";
};
