// The one process-wide game state. Its members own the data; its operations are the short ways to them.
#pragma once

#include "state/items/catalogues.h"
#include "state/items/inventory.h"
#include "state/people/community.h"
#include "state/run_setup.h"

#include <optional>

namespace jolvak {

class DAO {
public:
    /// The first call of the first start also writes the default settings.
    static DAO* getInstance();
    /// Forgets everything in memory, as the end of the process does.
    static void reset();

    DAO();
    DAO(const DAO&) = delete;
    DAO& operator=(const DAO&) = delete;

    Inventory inventory;
    Catalogues content;
    Account account;
    Friends friends;
    Messenger messenger;
    Rankings rankings;
    Mailbox mailbox;
    RaceObjects raceObjects;
    RunHistory history;

    // The next run.
    void setGameData(int heroID, StartType startType, FriendType friendType, const VeltraMessageDTO* message) {
        setup.prepare(heroID, startType, friendType, message);
    }
    GameData* getGameData() const { return setup.data(); }
    GameData* getCharacterData(int heroNumber) const { return setup.characterData(heroNumber); }
    static int getHeroPerfectLimitCount(int heroNumber) { return RunSetup::perfectLimit(heroNumber); }
    const GameItemSlots& getGameItem() const { return setup.items(); }
    void setGameItem() { setup.takeOwnedItems(); }
    void setTestGameItem() { setup.takeTrialItems(); }

    // The runs so far.
    GameResultData* getGameResultData() const { return history.gameResultData; }
    void setGameResultData(const GameResultData* result) { history.gameResultData = GameResultData::create(result); }
    BoxType getTheBoxType() const { return history.box(); }
    void setTheBoxType(BoxType type) { history.setBox(type); }
    int getThePlayCount() const { return history.playCount(); }
    void setThePlayCount(int count) { history.setPlayCount(count); }
    bool getIsCheckEndGame() const { return history.isCheckEndGame; }
    void setIsCheckEndGame(bool value) { history.isCheckEndGame = value; }

    // The party. The inventory decides; the setters only leave a note in the settings.
    int getPlayHeroID() const { return inventory.count(item::PlayHero); }
    int getRelayHeroID() const { return inventory.count(item::RelayHero); }
    int getPlayPetID() const { return inventory.count(item::PlayPet); }
    static void setPlayHeroID(int code);
    static void setRelayHeroID(int code);
    static void setPlayPetID(int code);

    // The settings store. Every setter flushes it. Not static: the first-start values must be there first.
    bool getIsBGMSound() const;
    void setIsBGMSound(bool value);
    bool getIsEffectSound() const;
    void setIsEffectSound(bool value);
    bool getIsShowUiGuide() const;
    void setIsShowUiGuide(bool value);
    bool getIsSocialPopUp() const;
    void setIsSocialPopUp(bool value);
    int getSocialPopUpTime() const;
    void setSocialPopUpTime(int seconds);
    bool getIsReViewPopUp() const;
    void setIsReViewPopUp(bool value);
    int getReViewPopUpTime() const;
    void setReViewPopUpTime(int seconds);
    int getStrongItem() const;
    void setStrongItem(int code);
    TutorialStep getTuto() const;
    /// The tutorial is over once its last step has been played.
    void setTuto(TutorialStep steps);
    bool getIsCheckTuto() const;
    /// Has the whole tutorial play again, or skips all of it.
    void setIsCheckTuto(bool value);

    /// Charm periods are counted from the epoch, so a restart does not move them.
    static int getSingleLastRegenTime() { return 0; }
    static int getCoupleLastRegenTime() { return 0; }

    // The player and the messenger.
    std::string getAuthID() const { return account.authID; }
    void setAuthID(std::string id) { account.authID = std::move(id); }
    KakaoDTO* getKakaoMyData() const { return messenger.kakaoMyData; }
    void setKakaoMyID(std::string id) { messenger.kakaoMyData->kakaoId = std::move(id); }
    void setKakaoMyNick(std::string name) { messenger.kakaoMyData->nickName = std::move(name); }
    void setKakaoMyImageUrl(std::string url) { messenger.kakaoMyData->imageUrl = std::move(url); }
    const List<KakaoDTO>& getKakaoAppFriendArray() const { return messenger.kakaoAppFriendList; }
    void addKakaoAppFriendArray(KakaoDTO* user) { messenger.kakaoAppFriendList.emplace_back(user); }
    void resetKakaoAppFriendArray() { messenger.kakaoAppFriendList.clear(); }
    const List<KakaoDTO>& getKakaoFriendArray() const { return messenger.kakaoFriendList; }
    KakaoDTO* getKakaoFriendData(int index) const { return elementAt(messenger.kakaoFriendList, index); }
    void addKakaoFriendArray(KakaoDTO* user) { messenger.kakaoFriendList.emplace_back(user); }
    void resetKakaoFriendArray() { messenger.kakaoFriendList.clear(); }
    List<SingleFriendDTO>& getGMSingleArray() { return rankings.gmSingleList; }
    List<CoupleRankingDTO>& getGMCoupleArray() { return rankings.gmCoupleList; }

    // Lists that screens page through: with `end`, the rows from the last page's end up to it.
    const List<KakaoDTO>& getKakaoInViteFriendArray() const { return messenger.kakaoFriendList; }
    List<KakaoDTO> getKakaoInViteFriendArray(int end);
    KakaoDTO* getKakaoInViteFriendData(int index) const { return getKakaoFriendData(index); }
    void refreshKakaoInViteFriendArray() { invitePages.rewind(); }
    const List<VeltraUserDTO>& getFriendArray() const { return friends.friendRowList; }
    List<VeltraUserDTO> getFriendArray(int end) { return friendPages.next(friends.friendRowList, end); }
    VeltraUserDTO* getFriendData(int index) const { return elementAt(friends.friendRowList, index); }
    void refreshFriendArray() { friendPages.rewind(); }
    List<VeltraAchieveObjDTO> getAchievementsArray(int end) { return achievePages.next(content.achieveObjList, end); }
    void refreshAchievementsData() { achievePages.rewind(); }

    // The server offers no recommended friends and no boast list, so these have nothing to give or keep.
    static List<VeltraUserDTO> getGameFriendArray(int /*end*/ = 0) { return {}; }
    static VeltraUserDTO* getGameFriendData(int /*index*/) { return nullptr; }
    static void setGameFriendArray(VeltraUserDTO* /*row*/) {}
    static void refreshGameFriendArray() {}
    static List<engine::Object> getGameRankProud() { return {}; }
    static int getViewItemArray() { return 0; }
    static void firstHeroBuy() {}

    // zlib. A failure is logged and gives nothing.
    static std::optional<std::string> compress_string(std::string_view text, int level);
    static std::optional<std::string> decompress_string(std::string_view data);

private:
    RunSetup setup{inventory, content};
    Pager invitePages;
    Pager friendPages;
    Pager achievePages;
};

} // namespace jolvak
