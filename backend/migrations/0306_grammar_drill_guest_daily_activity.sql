-- The grammar drills keep daily activity for every session user, a guest's anonymous session
-- included, as they already keep their answer cells. The daily activity write of
-- update_daily_stats becomes ic.gunluk_aktivite_ekle, taking the user; update_daily_stats stays
-- members-only and passes the caller, and mg_cevap_kaydet passes its caller, guest or member.
-- A guest has an auth user but no account row, so the day's rows, like the drill cells, belong
-- to the auth user; deleting the user still deletes them.

alter table public.user_daily_activity drop constraint if exists user_daily_activity_user_id_fkey;
alter table public.user_daily_activity
  add constraint user_daily_activity_user_id_fkey foreign key (user_id) references auth.users (id) on delete cascade;

create or replace function ic.gunluk_aktivite_ekle(p_uid uuid, puan_val integer, kelime_tur_val text,
                                                   p_yerel_tarih date default null)
returns void
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_tur text := coalesce(kelime_tur_val, '');
  v_puan integer := least(greatest(coalesce(puan_val, 0), 0), 11);
  v_utc date := (now() at time zone 'UTC')::date;
  v_tarih date := current_date;
begin
  if p_uid is null then
    raise exception 'not_authenticated: no user is signed in' using errcode = '42501';
  end if;
  if length(v_tur) > 64 then
    raise exception 'kelime_tur_val: longer than 64 characters' using errcode = '22023';
  end if;
  if p_yerel_tarih between v_utc - 1 and v_utc + 1 then
    v_tarih := p_yerel_tarih;
  end if;
  if not exists (select 1 from user_daily_activity d
                 where d.user_id = p_uid and d.tarih = v_tarih and d.kelime_tur = v_tur)
     and (select count(*) from user_daily_activity d where d.user_id = p_uid and d.tarih = v_tarih) >= 64 then
    raise exception 'kelime_tur_val: a day holds at most 64 activity keys' using errcode = '22023';
  end if;
  insert into user_daily_activity as d (user_id, tarih, kelime_tur, calisma_sayi, toplam_puan, calisma_oran)
  values (p_uid, v_tarih, v_tur, 1, v_puan, least(v_puan / 10.0, 1))
  on conflict (user_id, tarih, kelime_tur) do update
    set calisma_sayi = d.calisma_sayi + 1,
        toplam_puan = d.toplam_puan + excluded.toplam_puan,
        calisma_oran = least((d.toplam_puan + excluded.toplam_puan) / (10.0 * (d.calisma_sayi + 1)), 1),
        guncelleme = now();
end
$$;
revoke all on function ic.gunluk_aktivite_ekle(uuid, integer, text, date) from public, anon, authenticated;

-- One answer adds at most 11 points to the day (10 for a correct answer and
-- one bonus point); a day holds at most 64 activity keys. Members only.
create or replace function public.update_daily_stats(puan_val integer, kelime_tur_val text,
                                                     user_id_val text default null, p_yerel_tarih date default null)
returns void
language plpgsql security definer set search_path = pg_catalog, public as $$
begin
  perform ic.gunluk_aktivite_ekle(ic.uye_kimligi(), puan_val, kelime_tur_val, p_yerel_tarih);
end
$$;
revoke all on function public.update_daily_stats(integer, text, text, date) from public, anon, authenticated;
grant execute on function public.update_daily_stats(integer, text, text, date) to authenticated;

-- One answer in the cell p_anahtar of module p_modul, for the caller (a guest too). The make-up
-- point is the server's to give: a right answer in a cell that was asked before and stands below
-- 100 % earns one. The row is locked while the answer is added, so answers given together are
-- counted one after the other. p_guncelleme is the device's local time as the drill shows it.
-- The answer also counts for the caller's day, a guest's too.
-- Returns the cell after the answer and the make-up point it earned (0 or 1).
create or replace function public.mg_cevap_kaydet(p_modul text, p_anahtar text, p_dogru boolean,
                                                  p_guncelleme text default null)
returns table (soru_toplam integer, soru_dogru integer, soru_yanlis integer, bonus_toplam integer,
               bonus integer)
language plpgsql security definer set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_dogru integer := case when coalesce(p_dogru, false) then 1 else 0 end;
  v_eski user_stat_mini_gramer%rowtype;
  v_bonus integer := 0;
begin
  if p_modul is null or not ic.mg_modul_gecerli(p_modul) then
    raise exception 'p_modul: "%" is not a drill module', p_modul using errcode = '22023';
  end if;
  if p_anahtar is null or length(p_anahtar) not between 1 and 128 then
    raise exception 'p_anahtar: 1 to 128 characters' using errcode = '22023';
  end if;
  insert into user_stat_mini_gramer (user_id, modul, anahtar) values (v_uid, p_modul, p_anahtar)
  on conflict (user_id, modul, anahtar) do nothing;
  select * into v_eski from user_stat_mini_gramer m
   where m.user_id = v_uid and m.modul = p_modul and m.anahtar = p_anahtar
   for update;
  if v_dogru = 1 and v_eski.soru_toplam > 0
     and (v_eski.soru_dogru + v_eski.bonus_toplam) < v_eski.soru_toplam then
    v_bonus := 1;
  end if;
  return query
  update user_stat_mini_gramer as m
     set soru_toplam = m.soru_toplam + 1,
         soru_dogru = m.soru_dogru + v_dogru,
         soru_yanlis = m.soru_yanlis + 1 - v_dogru,
         bonus_toplam = m.bonus_toplam + v_bonus,
         guncelleme = coalesce(left(p_guncelleme, 64), m.guncelleme)
   where m.user_id = v_uid and m.modul = p_modul and m.anahtar = p_anahtar
  returning m.soru_toplam, m.soru_dogru, m.soru_yanlis, m.bonus_toplam, v_bonus;
  perform ic.gunluk_aktivite_ekle(v_uid, case when v_dogru = 1 then 10 else 0 end, 'mg_' || p_modul, null);
end
$$;
revoke all on function public.mg_cevap_kaydet(text, text, boolean, text) from public, anon, authenticated;
grant execute on function public.mg_cevap_kaydet(text, text, boolean, text) to authenticated;
