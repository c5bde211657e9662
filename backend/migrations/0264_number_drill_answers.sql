-- The number drill's answers: one row per learner and drill level in user_stat_sayi
-- (0060), written only through sayi_stat_kaydet. The procedure takes the user from
-- auth.uid() (guests are refused), names the level's category itself, bounds the
-- points to what one answer can earn (10 for a correct answer, 0 for a wrong one)
-- and decides the bonus point on the locked row, so two answers of one level never
-- read the same old row.

create or replace function public.sayi_stat_kaydet(p_seviye integer, p_dogru boolean, p_puan integer default null)
returns integer
language plpgsql volatile security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.uye_kimligi();
  v_dogru integer := case when coalesce(p_dogru, false) then 1 else 0 end;
  v_puan integer := case when coalesce(p_dogru, false) then least(greatest(coalesce(p_puan, 10), 0), 10) else 0 end;
  v_kategori text;
  v_toplam integer;
  v_ort double precision;
  v_bonus integer;
begin
  v_kategori := case p_seviye
                  when 1 then 'cardinal' when 2 then 'cardinal' when 3 then 'cardinal' when 4 then 'cardinal'
                  when 5 then 'ordinal' when 6 then 'saat' when 7 then 'tarih' when 8 then 'fiyat'
                end;
  if v_kategori is null then
    raise exception 'p_seviye: "%" is not a level of the number drill', p_seviye using errcode = '22023';
  end if;
  select s.soru_toplam, s.soru_ort into v_toplam, v_ort
  from user_stat_sayi s where s.user_id = v_uid and s.seviye = p_seviye
  for update;
  -- The first answer of a level earns no bonus; later a correct answer earns one point while
  -- the stored average is below 10.
  v_bonus := case when v_dogru = 1 and coalesce(v_toplam, 0) > 0 and coalesce(v_ort, 0) < 10 then 1 else 0 end;
  insert into user_stat_sayi as s (user_id, seviye, kategori, soru_toplam, soru_dogru, soru_yanlis,
                                   soru_toplam_puan, soru_ort, son_cevap_tarihi)
  values (v_uid, p_seviye, v_kategori, 1, v_dogru, 1 - v_dogru, v_puan + v_bonus, v_puan + v_bonus, now())
  on conflict (user_id, seviye) do update
    set soru_toplam = s.soru_toplam + 1,
        soru_dogru = s.soru_dogru + excluded.soru_dogru,
        soru_yanlis = s.soru_yanlis + excluded.soru_yanlis,
        soru_toplam_puan = s.soru_toplam_puan + excluded.soru_toplam_puan,
        soru_ort = (s.soru_toplam_puan + excluded.soru_toplam_puan)::double precision / (s.soru_toplam + 1),
        son_cevap_tarihi = excluded.son_cevap_tarihi;
  return v_bonus;
end
$$;
revoke all on function public.sayi_stat_kaydet(integer, boolean, integer) from public, anon, authenticated;
grant execute on function public.sayi_stat_kaydet(integer, boolean, integer) to authenticated;
